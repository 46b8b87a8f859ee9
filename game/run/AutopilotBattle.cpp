// The pilot in a boss battle: it looks ahead along each shot's and enemy's
// line of flight, as seen over the last frame, and picks the column nearest
// the boss that nothing will cross while the role slides there.

#include "game/boss/GameBossDialogLayer.h"
#include "game/run/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kStep = Autopilot::kBattleFingerStep;
constexpr float kCandidateStep = 10;
constexpr float kMargin = 12;
constexpr int kHorizonFrames = 80;
constexpr int kLookStep = 2; // frames between looks ahead
constexpr float kLostTrack = 80; // a jump this long is a reused shot, not motion
constexpr float kBossPull = 4; // cost a point away from the boss's column

struct Mover {
    sk::Rect box;
    sk::Vec2 velocity; // points a frame
};

bool overlaps(const sk::Rect& a, const sk::Rect& b)
{
    return a.getMaxX() > b.getMinX() && a.getMinX() < b.getMaxX() && a.getMaxY() > b.getMinY()
        && a.getMinY() < b.getMaxY();
}

// The danger of heading for x: every look ahead that finds the role inside
// something counts, soon ones most, so sliding through a shot costs more
// than waiting beside it.
float danger(const std::vector<Mover>& movers, const sk::Rect& roleBox, float fromX, float x)
{
    float cost = 0;
    for (const Mover& m : movers) {
        for (int t = 0; t <= kHorizonFrames; t += kLookStep) {
            const float slide = std::clamp(x - fromX, -kStep * t, kStep * t);
            sk::Rect role = roleBox;
            role.origin.x += slide - kMargin;
            role.origin.y -= kMargin;
            role.size.width += 2 * kMargin;
            role.size.height += 2 * kMargin;
            sk::Rect box = m.box;
            box.origin = box.origin + m.velocity * static_cast<float>(t);
            if (overlaps(role, box)) cost += 10000 / (1 + static_cast<float>(t) / 10);
        }
    }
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
    const float from = role->getPositionX();
    const float bossX = battle.getBoss()->getPositionX();
    const float half = roleBox.size.width / 2;
    float best = from;
    float bestCost = std::numeric_limits<float>::infinity();
    for (float x = half; x <= 640 - half; x += kCandidateStep) {
        const float cost = danger(movers, roleBox, from, x) + kBossPull * std::fabs(x - bossX)
            + 0.5f * std::fabs(x - from);
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}
