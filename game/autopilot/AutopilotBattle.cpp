// The pilot in a boss battle: it follows each shot's and enemy's line of
// flight, as seen over the last frame, and for every column it could slide to
// works out when the role would first touch each of them on the way there or
// while waiting. Contacts soon cost most, so it prefers the column nearest the
// boss that nothing reaches before it can move again.

#include "game/autopilot/Autopilot.h"
#include "game/boss/GameBossDialogLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kStep = Autopilot::kBattleFingerStep;
constexpr float kCandidateStep = 10;
constexpr float kHardMargin = 3; // the role's box grown by this must stay clear
constexpr float kSoftMargin = 16; // and grown by this it had better stay clear
constexpr float kHorizonFrames = 90;
constexpr float kLostTrack = 80; // a jump this long is a reused shot, not motion
constexpr float kHitCost = 1e6f;
constexpr float kNearCost = 2e4f;
constexpr float kUrgency = 10; // frames over which a contact's cost falls by e
constexpr float kBossPull = 4; // cost a point away from the boss's column...
constexpr float kBossReach = 30; // ...beyond this, where the role's shots still land
constexpr float kTravelCost = 0.5f;
constexpr float kNever = std::numeric_limits<float>::infinity();

struct Mover {
    sk::Rect box;
    sk::Vec2 velocity; // points a frame
};

// Narrows [lo, hi] to the times at which |offset + velocity * t| < reach.
void narrow(float offset, float velocity, float reach, float& lo, float& hi)
{
    if (velocity == 0) {
        if (std::fabs(offset) >= reach) hi = -kNever;
        return;
    }
    float a = (-reach - offset) / velocity;
    float b = (reach - offset) / velocity;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// The first time in [from, to] at which a box at `offset`, moving at `velocity`,
// lies within `reach` of the role's centre on both axes; kNever if none.
float firstWithin(sk::Vec2 offset, sk::Vec2 velocity, sk::Vec2 reach, float from, float to)
{
    float lo = from, hi = to;
    narrow(offset.x, velocity.x, reach.x, lo, hi);
    narrow(offset.y, velocity.y, reach.y, lo, hi);
    return lo <= hi ? lo : kNever;
}

// Frames until the role, sliding to `x` at the finger's pace and then waiting
// there, first comes within `margin` of the mover; kNever within the horizon.
float contact(const Mover& m, const sk::Rect& roleBox, float x, float margin)
{
    const sk::Vec2 reach { (m.box.size.width + roleBox.size.width) / 2 + margin,
        (m.box.size.height + roleBox.size.height) / 2 + margin };
    const sk::Vec2 offset { m.box.getMidX() - roleBox.getMidX(), m.box.getMidY() - roleBox.getMidY() };
    const float slide = x - roleBox.getMidX();
    const float slideFrames = std::min(std::fabs(slide) / kStep, kHorizonFrames);
    const sk::Vec2 roleVelocity { std::copysign(kStep, slide), 0 };
    const float onTheWay = firstWithin(offset, m.velocity - roleVelocity, reach, 0, slideFrames);
    if (onTheWay != kNever) return onTheWay;
    return firstWithin(offset - sk::Vec2 { slide, 0 }, m.velocity, reach, slideFrames, kHorizonFrames);
}

float urgency(float frames)
{
    return frames == kNever ? 0 : std::exp(-frames / kUrgency);
}

float danger(const std::vector<Mover>& movers, const sk::Rect& roleBox, float x)
{
    float cost = 0;
    for (const Mover& m : movers)
        cost += kHitCost * urgency(contact(m, roleBox, x, kHardMargin))
            + kNearCost * urgency(contact(m, roleBox, x, kSoftMargin));
    return cost;
}

} // namespace

sk::Vec2 Autopilot::velocityOf(const void* what, sk::Vec2 at) const
{
    for (const Sighting& s : sightings_) {
        if (s.what != what) continue;
        const sk::Vec2 v = at - s.at;
        return v.length() < kLostTrack ? v : sk::Vec2 {};
    }
    return {};
}

float Autopilot::chooseBattleX(const GameBossDialogLayer& battle)
{
    std::vector<Mover> movers;
    std::vector<Sighting> seen;
    auto watch = [&](const UnitSprite* thing, sk::Vec2 fallback) {
        const sk::Vec2 at = thing->getPosition();
        sk::Vec2 v = velocityOf(thing, at);
        if (v.x == 0 && v.y == 0) v = fallback;
        movers.push_back({ thing->collideRect(), v });
        seen.push_back({ thing, at });
    };
    const auto& shots = battle.getEnemyBullets();
    for (size_t i = 0; i < shots.size(); ++i)
        if (const Bullet* shot = shots[i]) watch(shot, {});
    const auto& enemies = battle.getEnemyList();
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Enemy* enemy = enemies[i];
        if (!enemy || !enemy->isActive()) continue;
        const bool boss = enemy == battle.getBoss();
        watch(enemy, { 0, boss ? 0 : -static_cast<float>(enemy->getEnemyProperty().speed) });
    }
    sightings_ = std::move(seen);

    const Role* role = battle.getRole();
    const sk::Rect roleBox = role->collideRect();
    const float from = roleBox.getMidX();
    const float bossX = battle.getBoss()->getPositionX();
    const float half = roleBox.size.width / 2;
    auto cost = [&](float x) {
        return danger(movers, roleBox, x) + kBossPull * std::max(0.0f, std::fabs(x - bossX) - kBossReach)
            + kTravelCost * std::fabs(x - from);
    };
    float best = from;
    float bestCost = cost(from);
    for (float x = half; x <= 640 - half; x += kCandidateStep) {
        if (const float c = cost(x); c < bestCost) {
            bestCost = c;
            best = x;
        }
    }
    return best;
}
