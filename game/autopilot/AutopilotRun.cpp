// The pilot in the level run. It lays the next frames over the columns the
// role can reach, one column a frame at the finger's pace, marks where and when
// barriers and enemies would touch her, and takes the first step of the path
// that stays clear longest and collects most coins, items and kills on the way.
// So it slides to a column and on to another when the first one closes, and
// never waits where it could not get out in time. An enemy she can shoot down
// is no obstacle on a path that keeps her under it from early enough.

#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotKills.h"
#include "game/run/GameLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kStep = Autopilot::kRunFingerStep; // columns lie one frame's drag apart
constexpr int kHorizon = 100; // frames looked ahead
constexpr int kMaxColumns = static_cast<int>(640 / kStep) + 2;
constexpr float kHardMargin = 3; // the role's box grown by this must stay clear
constexpr float kSoftMargin = 14; // and grown by this it had better stay clear
constexpr float kPickupReach = 30; // of a pickup beyond the horizon, to be under it
constexpr double kFrameWorth = 1e6; // each frame longer alive outweighs any reward
constexpr double kSafe = (kHorizon + 1) * kFrameWorth - kFrameWorth / 2;
constexpr float kNearCost = 4;
constexpr float kMoveCost = 0.5f;
constexpr int kPressureFrames = 45;
constexpr double kPressureCost = 3;
constexpr float kKillWorth = 30;
constexpr float kCoinWorth = 40;
constexpr float kPowerUpWorth = 80;
constexpr int kMaxOwners = 120;

// Heights she may fly at, dropping now or a little later: lower down she has
// more time to dodge and shoot, but each way down costs a little.
struct Manoeuvre {
    float y;
    float hold; // frames before she leaves her height
    double cost;
};
constexpr float kCruiseY = Autopilot::kCruiseY;
constexpr std::array<Manoeuvre, 6> kManoeuvres { { { kCruiseY, 0, 0 }, { kCruiseY - 70, 0, 20 },
    { kCruiseY - 140, 0, 40 }, { kCruiseY - 140, 8, 40 }, { kCruiseY - 140, 16, 40 },
    { kCruiseY - 140, 24, 40 } } };

bool isBarrierCode(int type)
{
    return type <= BARRIER_6 || type == BARRIER_7 || type == BARRIER_8;
}

struct Cell {
    bool blocked = false;
    bool lateBlocked = false; // blocked unless the role has been under its enemy since in time
    bool near = false;
    std::int8_t owner = -1; // the enemy she is shooting down here, if she came in time
    float reward = 0;
};

struct Step {
    float x;
    double value;
};

class Plan {
public:
    // The plan of the role flying the manoeuvre `m`.
    Plan(const GameLayer& run, const Manoeuvre& m);
    // Where the role goes this frame, and how good the best path from there is.
    Step firstStep() const;

private:
    struct Obstacle {
        sk::Rect box;
        float fall; // points a frame
    };

    float xOf(int column) const { return from_ + static_cast<float>(column + firstColumn_) * kStep; }
    // How far she has risen `t` frames on.
    float liftAt(int t) const;
    void markObstacle(const Obstacle& o, const autopilot::KillChance* kill);
    // Makes the cells under a killable enemy the kill's, as the task `fresh` or
    // as part of the task of an enemy below it; the task, or -1 when it is left an obstacle.
    int own(const Obstacle& o, const autopilot::KillChance& kill, int fresh);
    void addPickup(const Obstacle& o, float worth);
    int firstContact(const Obstacle& o, float margin) const;
    // The state of a path at (t, column) coming from `previous` in state `late`.
    bool lateAfter(int t, int column, int previous, bool late) const;

    float from_; // the role's centre
    float half_;
    autopilot::RoleFlight flight_;
    sk::Rect roleBox_;
    int firstColumn_ = 0; // relative to the role's column
    int columns_ = 0;
    std::array<float, kMaxOwners> latestStart_ {};
    std::array<std::array<Cell, kMaxColumns>, kHorizon + 1> cells_ {};
};

Plan::Plan(const GameLayer& run, const Manoeuvre& m)
{
    const Role* role = run.getRole();
    const RoleProperty& property = role->getRoleProperty();
    roleBox_ = role->collideRect();
    from_ = roleBox_.getMidX();
    half_ = role->isRushing() ? role->getContentSize().width / 3 : roleBox_.size.width / 2;
    if (role->isRushing())
        roleBox_ = { { from_ - half_, roleBox_.getMinY() }, { 2 * half_, roleBox_.size.height } };
    firstColumn_ = -static_cast<int>(std::max(0.0f, (from_ - half_) / kStep));
    const int last = static_cast<int>(std::max(0.0f, (640 - half_ - from_) / kStep));
    columns_ = std::min(last - firstColumn_ + 1, kMaxColumns);

    const float scroll
        = static_cast<float>(property.speed + (property.isRushing ? run::kRushScrollBonus : 0));
    flight_ = { roleBox_, m.y - role->getPositionY(), kStep, scroll, m.hold };
    const bool immune = property.isRushing || property.isInvincible;
    const auto& items = run.getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const BarrierItem* item = items[i];
        if (!item) continue;
        const int type = item->getBarrierItemProperty().barrierItemType;
        const Obstacle o { item->collideRect(), scroll };
        if (!isBarrierCode(type))
            addPickup(o, type <= ITEM_DIAMOND ? kCoinWorth : kPowerUpWorth);
        else if (!immune)
            markObstacle(o, nullptr);
    }
    if (immune) return;
    const autopilot::Firepower fire = autopilot::firepowerOf(run);
    const auto& enemies = run.getEnemyList();
    int owners = 0;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Enemy* enemy = enemies[i];
        if (!enemy || !enemy->isActive()) continue;
        const Obstacle o { enemy->collideRect(),
            scroll + static_cast<float>(enemy->getEnemyProperty().speed) };
        const autopilot::KillChance kill = autopilot::killChance(run, fire, *enemy, flight_);
        const int owner = kill.killable ? own(o, kill, owners) : -1;
        if (owner == owners) ++owners;
        markObstacle(o, owner >= 0 ? &kill : nullptr);
    }
}

float Plan::liftAt(int t) const
{
    return flight_.liftAt(static_cast<float>(t));
}

int Plan::firstContact(const Obstacle& o, float margin) const
{
    const float frames = flight_.framesToMeet(o.box.getMinY() - roleBox_.getMaxY() - margin, o.fall);
    return static_cast<int>(std::min(frames, static_cast<float>(kHorizon + 1)));
}

void Plan::markObstacle(const Obstacle& o, const autopilot::KillChance* kill)
{
    const float hardReach = o.box.size.width / 2 + half_ + kHardMargin;
    const float softReach = o.box.size.width / 2 + half_ + kSoftMargin;
    for (int t = 0; t <= kHorizon; ++t) {
        const float drop = o.fall * static_cast<float>(t) + liftAt(t);
        const float lo = o.box.getMinY() - drop, hi = o.box.getMaxY() - drop;
        if (hi < roleBox_.getMinY() - kSoftMargin || lo > roleBox_.getMaxY() + kSoftMargin) continue;
        const bool hard = lo < roleBox_.getMaxY() + kHardMargin && hi > roleBox_.getMinY() - kHardMargin;
        for (int c = 0; c < columns_; ++c) {
            const float x = xOf(c);
            const float dx = std::fabs(x - o.box.getMidX());
            Cell& cell = cells_[t][c];
            if (hard && dx < hardReach) {
                if (kill && x >= kill->bandLo && x <= kill->bandHi)
                    cell.lateBlocked = true;
                else
                    cell.blocked = true;
            } else if (dx < softReach && !(kill && x >= kill->bandLo && x <= kill->bandHi)) {
                cell.near = true;
            }
        }
    }
}

int Plan::own(const Obstacle& o, const autopilot::KillChance& kill, int fresh)
{
    const int start = std::max(0, static_cast<int>(kill.latestStart));
    if (start > kHorizon) return -1; // it can still be seen to later
    const int killed = firstContact(o, kHardMargin);
    int end = std::min(killed, kHorizon);
    for (; end < kHorizon; ++end) {
        const float drop = o.fall * static_cast<float>(end) + liftAt(end);
        if (o.box.getMaxY() - drop < roleBox_.getMinY() - kHardMargin) break;
    }
    auto inBand = [&](int c) { return xOf(c) >= kill.bandLo && xOf(c) <= kill.bandHi; };
    // An enemy lower in the column is shot down on the way: the two are one task,
    // begun in time for the first. Tasks side by side in time are left to plain dodging.
    int owner = fresh;
    for (int t = start; t <= end; ++t)
        for (int c = 0; c < columns_; ++c) {
            const int other = cells_[t][c].owner;
            if (other < 0 || !inBand(c) || other == owner) continue;
            if (owner != fresh) return -1;
            owner = other;
        }
    if (owner == fresh && fresh >= kMaxOwners) return -1;
    latestStart_[owner] = owner == fresh ? kill.latestStart : std::min(latestStart_[owner], kill.latestStart);
    for (int t = start; t <= end; ++t)
        for (int c = 0; c < columns_; ++c) {
            if (!inBand(c)) continue;
            cells_[t][c].owner = static_cast<std::int8_t>(owner);
            if (t == killed) cells_[t][c].reward += kKillWorth;
        }
    return owner;
}

void Plan::addPickup(const Obstacle& o, float worth)
{
    const float reach = o.box.size.width / 2 + half_ - kHardMargin;
    const float ahead = o.box.getMidY() - roleBox_.getMidY();
    const int t = o.fall > 0 ? static_cast<int>(std::lround(ahead / o.fall)) : kHorizon;
    if (t < 0 || t > 2 * kHorizon) return;
    for (int c = 0; c < columns_; ++c) {
        const float dx = std::fabs(xOf(c) - o.box.getMidX());
        if (t <= kHorizon && dx < reach)
            cells_[t][c].reward += worth;
        else if (t > kHorizon && dx < kPickupReach)
            cells_[kHorizon][c].reward += worth / 2;
    }
}

bool Plan::lateAfter(int t, int column, int previous, bool late) const
{
    const int owner = cells_[t][column].owner;
    if (owner < 0) return false;
    if (cells_[t - 1][previous].owner == owner) return late;
    return static_cast<float>(t) > latestStart_[owner];
}

Step Plan::firstStep() const
{
    // value[c][late]: the best a path from (t, c) can do, a frame's worth per frame alive.
    using Values = std::array<std::array<double, 2>, kMaxColumns>;
    Values next {};
    Values now {};
    auto dead
        = [&](int t, int c, int late) { return cells_[t][c].blocked || (late && cells_[t][c].lateBlocked); };
    for (int c = 0; c < columns_; ++c)
        for (int late = 0; late < 2; ++late)
            next[c][late] = dead(kHorizon, c, late)
                ? kHorizon * kFrameWorth
                : (kHorizon + 1) * kFrameWorth + cells_[kHorizon][c].reward;
    auto best = [&](int t, int c, bool late, const Values& after) {
        double value = -1;
        for (int to = std::max(0, c - 1); to <= std::min(columns_ - 1, c + 1); ++to)
            value = std::max(value, after[to][lateAfter(t + 1, to, c, late)] - (to != c ? kMoveCost : 0));
        return value;
    };
    // Frames a column stays open from t on: waiting where a barrier or an enemy
    // is soon to come costs, so she moves out early rather than at the last moment.
    std::array<int, kMaxColumns> open {};
    open.fill(kPressureFrames);
    for (int t = kHorizon - 1; t >= 1; --t) {
        for (int c = 0; c < columns_; ++c) {
            open[c] = cells_[t][c].blocked ? 0 : std::min(open[c] + 1, kPressureFrames);
            const double pressure = kPressureCost * (kPressureFrames - open[c]) / kPressureFrames;
            for (int late = 0; late < 2; ++late)
                now[c][late] = dead(t, c, late) ? t * kFrameWorth
                                                : best(t, c, late, next) + cells_[t][c].reward
                        - (cells_[t][c].near ? kNearCost : 0) - pressure;
        }
        std::swap(now, next);
    }
    const int here = -firstColumn_;
    int step = here;
    double bestValue = -1;
    for (int to : { here, here - 1, here + 1 }) {
        if (to < 0 || to >= columns_) continue;
        const double value = next[to][lateAfter(1, to, here, false)] - (to != here ? kMoveCost : 0);
        if (value > bestValue) {
            bestValue = value;
            step = to;
        }
    }
    return { xOf(step), bestValue };
}

} // namespace

sk::Vec2 Autopilot::choosePoint(const GameLayer& run)
{
    const Role* role = run.getRole();
    sk::Vec2 best { role->getPositionX(), kCruiseY };
    double bestValue = -1;
    for (size_t i = 0; i < kManoeuvres.size(); ++i) {
        const Manoeuvre& m = kManoeuvres[i];
        const Step step = Plan(run, m).firstStep();
        if (const double value = step.value - m.cost; value > bestValue) {
            bestValue = value;
            best = { step.x, m.hold > 0 ? role->getPositionY() : m.y };
        }
        // Flying at her height is safe over the whole horizon: no need to look lower.
        if (i == 0 && step.value >= kSafe) break;
    }
    return best;
}
