/*
 * Turns the chosen target into touch input, one frame at a time. update() finds the run among its
 * parent's children, answers a dialog if one is up, then lets an open battle or else the run pick
 * the point that steer() drags toward. The role is never moved directly, so finger_ records where
 * the drag has got to, not where the role is. Both modes share sightings_, which must hold last
 * frame's positions and ages until the new list is complete.
 */
#include "game/autopilot/Autopilot.h"

#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "game/boss/GameBossDialogLayer.h"
#include "game/run/GameLayer.h"
#include "ui/dialogs/MessageDialogs.h"

#include <algorithm>

namespace {

// Separate ids let a dialog be tapped while the steering finger stays down.
constexpr int kFingerId = 7;
constexpr int kTapId = 8;
const sk::Vec2 kFingerStart { 320, 480 }; // on no button
constexpr int kAimHoldFrames = 20; // a weaker pilot's aim drifts to a new offset this often
constexpr float kBattleY = 150; // low, where the boss's fans open widest

} // namespace

sk::RefPtr<Autopilot> Autopilot::create(PilotSkill skill)
{
    auto pilot = sk::createWithInit<Autopilot>();
    if (pilot) {
        pilot->skill_ = skill;
        pilot->aimRandom_.seed(skill.seed);
    }
    return pilot;
}

bool Autopilot::init()
{
    scheduleUpdate();
    return true;
}

void Autopilot::update(float)
{
    sk::Node* scene = getParent();
    auto* run = scene ? dynamic_cast<GameLayer*>(scene->getChildByTag(GameLayer::kTag)) : nullptr;
    if (!run || !run->getRole()) {
        liftFinger();
        return;
    }
    answerDialogs(*scene);
    auto* battle = dynamic_cast<GameBossDialogLayer*>(scene->getChildByTag(GameBossDialogLayer::kTag));
    if (battle && battle->getRole()) {
        if (!battle->isBossDead() && battle->getBoss()) {
            steer(battle->getRole(), { chooseBattleX(*battle, roleError()), kBattleY }, kBattleFingerStep);
        }
        // Returns even with the boss dead, so the run is not steered while the battle has a role.
        return;
    }
    // viewRun() leaves the list alone at zero reaction time, so a battle's old positions would
    // otherwise linger and distort speeds in the next one.
    if (skill_.reactionFrames == 0) sightings_.clear();
    if (run->getRunResult() != RunResult::Running) return;
    steer(run->getRole(), choosePoint(*run, viewRun(*run)), kRunFingerStep);
}

Autopilot::View Autopilot::viewRun(const GameLayer& run)
{
    View view { {}, roleError() };
    std::vector<const void*>& unnoticed = view.unnoticed;
    if (skill_.reactionFrames == 0) return view;
    std::vector<Sighting> seen;
    auto watch = [&](const UnitSprite* thing) {
        if (!thing) return;
        note(thing, thing->getPosition(), seen);
        // Ages start at 0, so with reactionFrames 3 a thing is ignored at ages 0, 1 and 2 and
        // counts from its fourth frame.
        if (tooNew(seen.back().age)) unnoticed.push_back(thing);
    };
    const auto& items = run.getItems();
    for (size_t i = 0; i < items.size(); ++i)
        watch(items[i]);
    const auto& enemies = run.getEnemyList();
    for (size_t i = 0; i < enemies.size(); ++i)
        watch(enemies[i]);
    sightings_ = std::move(seen);
    return view;
}

sk::Vec2 Autopilot::roleError()
{
    if (skill_.aimNoise == 0) return {};
    // Draws on calls 0, 20, 40 and so on; calls between reuse the offset.
    if (aimHeld_++ % kAimHoldFrames == 0) {
        std::uniform_real_distribution<float> spread(-skill_.aimNoise, skill_.aimNoise);
        aimOffset_ = { spread(aimRandom_), spread(aimRandom_) };
    }
    return aimOffset_;
}

void Autopilot::answerDialogs(sk::Node& scene)
{
    for (const sk::RefPtr<sk::Node>& child : scene.getChildren()) {
        const char* answer = nullptr;
        if (dynamic_cast<Normal2BtnsDialogLayer*>(child.get()))
            answer = "Button_cancel";
        else if (dynamic_cast<Normal1BtnDialogLayer*>(child.get()))
            answer = "Button_ok";
        sk::Widget* button = answer ? sk::seekWidgetByName(child.get(), answer) : nullptr;
        if (!button || !button->isEnabled()) continue;
        const sk::Vec2 at = button->convertToWorldSpaceAR({ 0, 0 });
        // One touch a frame: the press goes out now, the release on the next frame.
        sk::Director::shared().postTouch(
            answering_ ? sk::TouchPhase::Ended : sk::TouchPhase::Began, kTapId, at);
        answering_ = !answering_;
        return;
    }
    answering_ = false;
}

void Autopilot::steer(Role* role, sk::Vec2 target, float step)
{
    // A new role needs a fresh press, as when a battle opens or closes.
    if (flownRole_ != role) {
        liftFinger();
        flownRole_ = role;
    }
    if (!role->isActive()) return;
    if (!fingerDown_) {
        putFinger(kFingerStart);
        return;
    }
    const sk::Vec2 at = role->getPosition();
    // With step 12, a role at 300 bound for 350 shifts the finger 12; from 345, only 5.
    const float dx = std::clamp(target.x - at.x, -step, step);
    const float dy = std::clamp(target.y - at.y, -step, step);
    if (dx == 0 && dy == 0) return;
    finger_ = finger_ + sk::Vec2 { dx, dy };
    sk::Director::shared().postTouch(sk::TouchPhase::Moved, kFingerId, finger_);
}

void Autopilot::putFinger(sk::Vec2 point)
{
    finger_ = point;
    fingerDown_ = true;
    sk::Director::shared().postTouch(sk::TouchPhase::Began, kFingerId, finger_);
}

void Autopilot::liftFinger()
{
    // update() calls this every frame without a run, so only the first call posts a release.
    if (!fingerDown_) return;
    fingerDown_ = false;
    sk::Director::shared().postTouch(sk::TouchPhase::Ended, kFingerId, finger_);
}
