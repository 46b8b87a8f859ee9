// The pilot in a boss battle: it follows each shot's and enemy's line of
// flight, as seen over the last frame, and for every column it could slide to
// works out when the role would first touch each of them on the way there or
// while waiting. Contacts soon cost most, so it prefers the column nearest the
// boss that nothing reaches before it can move again. A slower player reacts
// to a shot or an enemy only once it has been in view for its reaction time.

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

// The times at which a mover is within reach of the role's centre on the
// vertical axis. Sliding sideways does not change them, so they are worked out
// once for every column tried.
struct Vertical {
    bool still; // the mover does not move vertically
    bool apart; // still, and out of reach
    float a, b; // moving: the ends of the times within reach, as narrow() takes them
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

Vertical verticalOf(float offset, float velocity, float reach)
{
    if (velocity == 0) return { true, std::fabs(offset) >= reach, 0, 0 };
    float a = (-reach - offset) / velocity;
    float b = (reach - offset) / velocity;
    if (a > b) std::swap(a, b);
    return { false, false, a, b };
}

// The first time in [from, to] at which a box at horizontal `offset`, moving
// at `velocity`, lies within `reach` of the role's centre on both axes
// (`vertical` on that axis); kNever if none.
float firstWithin(float offset, float velocity, float reach, const Vertical& vertical, float from, float to)
{
    float lo = from, hi = to;
    narrow(offset, velocity, reach, lo, hi);
    if (vertical.still) {
        if (vertical.apart) hi = -kNever;
    } else {
        lo = std::max(lo, vertical.a);
        hi = std::min(hi, vertical.b);
    }
    return lo <= hi ? lo : kNever;
}

// A mover as seen from the role's box, for one margin.
struct Approach {
    float offsetX;
    float velocityX;
    float reachX;
    Vertical vertical;
};

Approach approachOf(const Mover& m, const sk::Rect& roleBox, float margin)
{
    const float reachY = (m.box.size.height + roleBox.size.height) / 2 + margin;
    return { m.box.getMidX() - roleBox.getMidX(), m.velocity.x,
        (m.box.size.width + roleBox.size.width) / 2 + margin,
        verticalOf(m.box.getMidY() - roleBox.getMidY(), m.velocity.y, reachY) };
}

// Whether the mover is never within reach vertically over the horizon, so it
// touches no column.
bool neverLevel(const Vertical& v)
{
    if (v.still) return v.apart;
    return std::max(0.0f, v.a) > std::min(kHorizonFrames, v.b); // never for a NaN end, as narrow() skips it
}

// Frames until the role, sliding to `x` at the finger's pace and then waiting
// there, first comes within reach of the mover; kNever within the horizon.
float contact(const Approach& m, const sk::Rect& roleBox, float x)
{
    const float slide = x - roleBox.getMidX();
    const float slideFrames = std::min(std::fabs(slide) / kStep, kHorizonFrames);
    const float roleVelocity = std::copysign(kStep, slide);
    const float onTheWay
        = firstWithin(m.offsetX, m.velocityX - roleVelocity, m.reachX, m.vertical, 0, slideFrames);
    if (onTheWay != kNever) return onTheWay;
    return firstWithin(m.offsetX - slide, m.velocityX, m.reachX, m.vertical, slideFrames, kHorizonFrames);
}

float urgency(float frames)
{
    return frames == kNever ? 0 : std::exp(-frames / kUrgency);
}

// Each mover at both margins; one that comes level with the role in neither is left out.
struct Threat {
    Approach hard;
    Approach soft;
};

float danger(const std::vector<Threat>& threats, const sk::Rect& roleBox, float x)
{
    float cost = 0;
    for (const Threat& t : threats)
        cost += kHitCost * urgency(contact(t.hard, roleBox, x))
            + kNearCost * urgency(contact(t.soft, roleBox, x));
    return cost;
}

} // namespace

const Autopilot::Sighting* Autopilot::lastSighting(const void* what) const
{
    for (const Sighting& s : sightings_)
        if (s.what == what) return &s;
    return nullptr;
}

const Autopilot::Sighting* Autopilot::note(const void* what, sk::Vec2 at, std::vector<Sighting>& seen) const
{
    const Sighting* last = lastSighting(what);
    seen.push_back({ what, at, last ? last->age + 1 : 0 });
    return last;
}

sk::Vec2 Autopilot::velocityOf(const Sighting* last, sk::Vec2 at) const
{
    if (!last) return {};
    const sk::Vec2 v = at - last->at;
    return v.length() < kLostTrack ? v : sk::Vec2 {};
}

float Autopilot::chooseBattleX(const GameBossDialogLayer& battle, sk::Vec2 roleError)
{
    std::vector<Mover> movers;
    std::vector<Sighting> seen;
    auto watch = [&](const UnitSprite* thing, sk::Vec2 fallback) {
        const sk::Vec2 at = thing->getPosition();
        const Sighting* last = note(thing, at, seen);
        if (tooNew(seen.back().age)) return;
        sk::Vec2 v = velocityOf(last, at);
        if (v.x == 0 && v.y == 0) v = fallback;
        movers.push_back({ thing->collideRect(), v });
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
    sk::Rect roleBox = role->collideRect();
    roleBox.origin += roleError;
    const float from = roleBox.getMidX();
    const float bossX = battle.getBoss()->getPositionX();
    const float half = roleBox.size.width / 2;
    std::vector<Threat> threats;
    threats.reserve(movers.size());
    for (const Mover& m : movers) {
        const Threat t { approachOf(m, roleBox, kHardMargin), approachOf(m, roleBox, kSoftMargin) };
        // The soft margin reaches further: a mover it never brings level adds nothing anywhere.
        if (!neverLevel(t.soft.vertical) || !neverLevel(t.hard.vertical)) threats.push_back(t);
    }
    auto cost = [&](float x) {
        return danger(threats, roleBox, x) + kBossPull * std::max(0.0f, std::fabs(x - bossX) - kBossReach)
            + kTravelCost * std::fabs(x - from);
    };
    float best = from;
    float bestCost = cost(from);
    const int lastCandidate = static_cast<int>(std::floor((640 - 2 * half) / kCandidateStep));
    for (int i = 0; i <= lastCandidate; ++i) {
        const float x = half + kCandidateStep * static_cast<float>(i);
        if (const float c = cost(x); c < bestCost) {
            bestCost = c;
            best = x;
        }
    }
    return best - roleError.x;
}
