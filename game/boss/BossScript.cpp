/*
 * Holds the attack loop of each boss type as a constant table and turns such a table into a
 * running action. findBossScript picks the row for a type, and makeBossScriptAction maps its steps
 * one by one through stepAction into a sequence that repeats. Volleys and rush calls go back to
 * the battle when their step is reached, so they act on the positions of that moment. The volley
 * table here and the BossVolley enum share one order and must change together.
 */
#include "game/boss/BossScript.h"

#include "engine/actions/Actions.h"
#include "game/boss/GameBossDialogLayer.h"

#include <array>
#include <vector>

namespace {

using Kind = BossStep::Kind;

// The notation of the tables below.
constexpr BossStep W(double seconds)
{
    // V1 only fills the field here; stepAction reads the volley of Volley steps alone.
    return { Kind::Wait, static_cast<float>(seconds), {}, BossVolley::V1 };
}
constexpr BossStep To(float x, float y, double seconds)
{
    return { Kind::Move, static_cast<float>(seconds), { x, y }, BossVolley::V1 };
}
constexpr BossStep volley(BossVolley v)
{
    return { Kind::Volley, 0, {}, v };
}
constexpr BossStep V1 = volley(BossVolley::V1);
constexpr BossStep M1 = volley(BossVolley::M1);
constexpr BossStep V2 = volley(BossVolley::V2);
constexpr BossStep M2 = volley(BossVolley::M2);
constexpr BossStep A2 = volley(BossVolley::A2);
constexpr BossStep L4 = volley(BossVolley::L4);
constexpr BossStep R4 = volley(BossVolley::R4);
constexpr BossStep A4 = volley(BossVolley::A4);
constexpr BossStep C7 = volley(BossVolley::C7);
constexpr BossStep RUSH { Kind::Rush, 0, {}, BossVolley::V1 };

// One pass lasts 8.7 s: M1 fires at 2.0 s, C7 at 2.3 s, and the first move starts at 2.8 s. The
// last move ends at (320, 750), so from the second pass on the opening volleys start there.
constexpr BossStep kBoss19[] = { W(2), M1, W(0.3), C7, W(0.5), To(100, 750, 0.5), W(0.5), V1, W(0.3), R4,
    W(0.5), To(320, 750, 0.5), W(0.5), V2, W(0.3), V2, W(0.5), To(540, 750, 0.5), RUSH, W(0.5), M2, W(0.3),
    L4, W(0.5), To(320, 750, 0.5) };

// Volleys with no wait between them fire together: the closing M1 and A4 send 1 + 4 = 5 shots in
// one frame.
constexpr BossStep kBoss20[] = { W(2), M2, W(0.5), A2, W(0.5), To(180, 650, 0.5), W(0.5), M1, W(0.5), A2,
    W(0.5), To(80, 750, 0.5), W(0.5), M1, W(0.5), R4, W(0.5), To(180, 650, 0.5), RUSH, W(1), RUSH, M1, W(0.5),
    A2, W(0.5), To(320, 750, 0.5), RUSH, W(1), C7, W(0.5), A2, W(1), M1, A4 };

// The second To(180, 750) leads to where the boss already is, so it acts as a 0.5 s pause after
// A2.
constexpr BossStep kBoss21[] = { W(2), M1, W(0.5), A2, W(0.5), To(240, 700, 0.5), M1, To(180, 750, 0.5), A2,
    To(180, 750, 0.5), To(130, 700, 0.5), M1, To(80, 750, 0.5), R4, To(130, 800, 0.5), M1, To(180, 750, 0.5),
    A2, To(240, 800, 0.5), To(320, 750, 0.5), M1, W(0.5), C7, W(0.5), M1, To(380, 800, 0.5), A2,
    To(440, 750, 0.5), M1, To(490, 800, 0.5), M1, To(560, 750, 0.5), L4, To(490, 700, 0.5) };

// The sweeps between x = 100 and x = 540 cover 440 points, first in 1 s and near the end in 0.6 s.
// Volleys come at the turning points.
constexpr BossStep kBoss22[] = { W(2), M1, RUSH, To(100, 750, 0.5), M1, RUSH, To(540, 750, 1), M1, RUSH,
    To(100, 750, 1), M1, RUSH, To(540, 750, 1), M1, RUSH, To(100, 750, 1), M1, RUSH, To(540, 750, 1), M1,
    RUSH, To(320, 750, 0.5), W(2), To(100, 750, 0.3), V1, RUSH, To(540, 750, 0.6), V1, To(100, 750, 0.6), V1,
    To(540, 750, 0.6), V1, RUSH, To(100, 750, 0.6) };

// Near the end the boss dives from (320, 850) to y = 100, 750 points in 0.3 s, then climbs back in
// 0.8 s. The dive can hit the role, since collideEnemiesWithRole tests the boss as well.
constexpr BossStep kBoss23[]
    = { To(320, 700, 0.5), W(2), RUSH, A2, W(1), RUSH, A4, W(1), V2, W(0.5), M2, To(80, 700, 0.8), R4,
          To(320, 700, 0.8), A4, To(560, 700, 0.8), L4, To(320, 700, 0.8), C7, To(320, 850, 0.5), A2, RUSH,
          W(0.5), A4, W(0.5), M1, W(0.5), V2, W(0.5), M2, W(3), To(320, 100, 0.3), To(320, 700, 0.8) };

constexpr BossStep kBoss24[] = { W(2), M1, W(0.5), A2, W(0.5), To(240, 700, 0.5), M1, To(180, 750, 0.5), A2,
    To(180, 750, 0.5), RUSH, To(130, 700, 0.5), M1, To(80, 750, 0.5), R4, To(130, 800, 0.5), M1,
    To(180, 750, 0.5), A2, To(240, 800, 0.5), RUSH, To(320, 750, 0.5), M1, W(0.5), C7, W(0.5), M1,
    To(380, 800, 0.5), A2, To(440, 750, 0.5), M1, To(490, 800, 0.5), M1, To(560, 750, 0.5) };

// The pass ends at (490, 800) with no move back, so the next one waits its 2 s and fires its first
// volleys from there.
constexpr BossStep kBoss31[] = { W(2), RUSH, M2, W(0.5), C7, W(0.5), To(240, 700, 0.5), M2, To(180, 750, 0.5),
    C7, To(180, 750, 0.5), RUSH, To(130, 700, 0.5), M1, To(80, 750, 0.5), R4, To(130, 800, 0.5), M2,
    To(180, 750, 0.5), C7, To(240, 800, 0.5), RUSH, To(320, 750, 0.5), M1, W(0.5), C7, W(0.5), M2,
    To(380, 800, 0.5), C7, To(440, 750, 0.5), M1, To(490, 800, 0.5), M2 };

constexpr BossStep kBoss32[] = { W(2), M2, RUSH, W(0.5), C7, A2, W(0.5), R4, To(180, 650, 0.5), M1, W(0.5),
    M1, R4, W(0.5), A2, RUSH, W(0.5), C7, To(80, 750, 0.5), R4, W(0.5), M1, W(0.5), R4, W(0.5), RUSH, M2,
    To(180, 650, 0.5), RUSH, W(1), RUSH, C7, W(0.5), A2 };

constexpr BossStep kBoss33[] = { W(1), M2, RUSH, To(100, 750, 0.5), M2, RUSH, To(540, 750, 1), M1, A4, RUSH,
    To(100, 750, 1), M2, RUSH, To(540, 750, 1), M2, A4, RUSH, To(100, 750, 1), M2, RUSH, To(540, 750, 1), M2,
    RUSH, To(320, 750, 0.5), C7, W(1), C7, M2, RUSH, W(1), To(100, 750, 0.3), R4, M2, To(540, 750, 0.6) };

// Rows are found by bossType, so their order is free, but a type must appear once: the search
// stops at the first match. The spans point at the static tables above and stay valid for the
// whole run.
constexpr std::array<BossScript, 9> kScripts { {
    { 19, 10, false, kBoss19 },
    { 20, 15, false, kBoss20 },
    { 21, 18, false, kBoss21 },
    { 22, 22, false, kBoss22 },
    { 23, 22, false, kBoss23 },
    { 24, 22, false, kBoss24 },
    { 31, 30, false, kBoss31 },
    { 32, 55, false, kBoss32 },
    { 33, 85, true, kBoss33 },
} };

// The battle's pattern operations by volley; called through the pointer, so
// a battle that overrides one is obeyed.
using Operation = void (GameBossDialogLayer::*)();
// Indexed by the value of BossVolley: A4 is 7 and picks set4BulletAndVerticalArcMove. A change to
// the enum's order needs the same change here and in kVolleys of BossVolleys.cpp.
constexpr std::array<Operation, 9> kVolleyOperations { &GameBossDialogLayer::set1BulletAndVerticalMove,
    &GameBossDialogLayer::set1BulletAndMove2Role, &GameBossDialogLayer::set2BulletAndVerticalMove,
    &GameBossDialogLayer::set2BulletAndMove2Role, &GameBossDialogLayer::set2BulletAndVerticalArcMove,
    &GameBossDialogLayer::set4BulletAndLeftArcMove, &GameBossDialogLayer::set4BulletAndRightArcMove,
    &GameBossDialogLayer::set4BulletAndVerticalArcMove, &GameBossDialogLayer::set7BulletAndCircleMove };

sk::RefPtr<sk::FiniteTimeAction> stepAction(const BossStep& step, GameBossDialogLayer* battle)
{
    switch (step.kind) {
    case Kind::Wait:
        return sk::DelayTime::create(step.seconds);
    case Kind::Move:
        // The target is an absolute position, so repeated passes do not drift.
        return sk::MoveTo::create(step.seconds, step.to);
    case Kind::Volley: {
        const Operation operation = kVolleyOperations[static_cast<size_t>(step.volley)];
        // The operation is looked up while the sequence is built but called each time the step is
        // reached. The battle is held as a plain pointer, which is why it must outlive the action.
        return sk::CallFunc::create([battle, operation] { (battle->*operation)(); });
    }
    case Kind::Rush:
        return sk::CallFunc::create([battle] { battle->setRushEnemyAtRolePositionX(); });
    }
    // Each Kind returns above; this is left for a value outside the enum.
    return nullptr;
}

} // namespace

const BossScript* findBossScript(int bossType)
{
    for (const BossScript& script : kScripts)
        if (script.bossType == bossType) return &script;
    return nullptr;
}

sk::RefPtr<sk::Action> makeBossScriptAction(std::span<const BossStep> steps, GameBossDialogLayer& battle)
{
    std::vector<sk::RefPtr<sk::FiniteTimeAction>> actions;
    actions.reserve(steps.size());
    // Keeps the table's order, one action per step, because the sequence runs them in the order
    // given.
    for (const BossStep& step : steps)
        actions.push_back(stepAction(step, &battle));
    return sk::RepeatForever::create(sk::Sequence::create(std::move(actions)));
}
