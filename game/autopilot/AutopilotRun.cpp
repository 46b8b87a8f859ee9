// The pilot in the level run. It lays the next frames over the columns the
// role can reach, one column a frame at the finger's pace, marks where and when
// barriers and enemies would touch her, and takes the first step of the path
// that stays clear longest and collects most coins, items and kills on the way.
// So it slides to a column and on to another when the first one closes, and
// never waits where it could not get out in time. An enemy she can shoot down
// is no obstacle on a path that keeps her under it from early enough.
// A slower player leaves out what came into view too lately to be noticed yet, and
// an unsteady one plans from where she believes the role is, a few points off.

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
    bool blocked;
    bool lateBlocked; // blocked unless the role has been under its enemy since in time
    bool near;
    std::int8_t owner; // the enemy she is shooting down here, if she came in time: -1 for none
    float reward;
};
constexpr Cell kOpenCell { false, false, false, -1, 0 };
constexpr std::array<Cell, kMaxColumns> kOpenRow = [] {
    std::array<Cell, kMaxColumns> row {};
    row.fill(kOpenCell);
    return row;
}();

struct Step {
    float x;
    double value;
};

// The frames ahead, one row a frame, one cell a column. Most rows stay open,
// so a row is filled only when something is marked in it; a row never written
// reads as open cells. One plan is laid again for each manoeuvre.
class Plan {
public:
    // Lays the plan of the role flying the manoeuvre `m`, as the pilot's `view` has it.
    void lay(const GameLayer& run, const Manoeuvre& m, const Autopilot::View& view);
    // Where the role goes this frame, and how good the best path from there is.
    Step firstStep() const;

private:
    struct Obstacle {
        sk::Rect box;
        float fall; // points a frame
    };

    float xOf(int column) const { return from_ + static_cast<float>(column + firstColumn_) * kStep; }
    // The columns whose x may lie in [lo, hi]: a column more on each side, so
    // the exact test at each column decides.
    struct Span {
        int first;
        int last;
    };
    Span columnsWithin(float lo, float hi) const;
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

    struct Row {
        bool written = false;
        bool owned = false; // some cell has an owner
        Cell cells[kMaxColumns]; // valid once written
    };
    const Cell* cellsOf(int t) const { return rows_[t].written ? rows_[t].cells : kOpenRow.data(); }
    const Cell& cell(int t, int c) const { return cellsOf(t)[c]; }
    Cell& writeCell(int t, int c)
    {
        Row& row = rows_[t];
        if (!row.written) {
            std::fill(std::begin(row.cells), std::end(row.cells), kOpenCell);
            row.written = true;
        }
        return row.cells[c];
    }
    void setOwner(int t, int c, int owner)
    {
        writeCell(t, c).owner = static_cast<std::int8_t>(owner);
        rows_[t].owned = true;
    }

    float from_ = 0; // the role's centre
    float half_ = 0;
    autopilot::RoleFlight flight_;
    sk::Rect roleBox_;
    int firstColumn_ = 0; // relative to the role's column
    int columns_ = 0;
    std::array<float, kMaxOwners> latestStart_ {};
    std::array<float, kHorizon + 1> lift_ {}; // liftAt of each frame, worked out once a plan
    Row rows_[kHorizon + 1];
};

void Plan::lay(const GameLayer& run, const Manoeuvre& m, const Autopilot::View& view)
{
    auto seen = [&](const void* thing) {
        return std::find(view.unnoticed.begin(), view.unnoticed.end(), thing) == view.unnoticed.end();
    };
    for (Row& row : rows_)
        row.written = row.owned = false;
    latestStart_.fill(0);
    const Role* role = run.getRole();
    const RoleProperty& property = role->getRoleProperty();
    roleBox_ = role->collideRect();
    roleBox_.origin += view.roleError;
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
    for (int t = 0; t <= kHorizon; ++t)
        lift_[t] = flight_.liftAt(static_cast<float>(t));
    const bool immune = property.isRushing || property.isInvincible;
    const auto& items = run.getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const BarrierItem* item = items[i];
        if (!item || !seen(item)) continue;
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
        if (!enemy || !enemy->isActive() || !seen(enemy)) continue;
        const Obstacle o { enemy->collideRect(),
            scroll + static_cast<float>(enemy->getEnemyProperty().speed) };
        const autopilot::KillChance kill = autopilot::killChance(run, fire, *enemy, flight_);
        const int owner = kill.killable ? own(o, kill, owners) : -1;
        if (owner == owners) ++owners;
        markObstacle(o, owner >= 0 ? &kill : nullptr);
    }
}

Plan::Span Plan::columnsWithin(float lo, float hi) const
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) return { 0, columns_ - 1 };
    const float first = std::floor((lo - from_) / kStep) - static_cast<float>(firstColumn_) - 1;
    const float last = std::ceil((hi - from_) / kStep) - static_cast<float>(firstColumn_) + 1;
    return { static_cast<int>(std::clamp(first, 0.0f, static_cast<float>(columns_))),
        static_cast<int>(std::clamp(last, -1.0f, static_cast<float>(columns_ - 1))) };
}

float Plan::liftAt(int t) const
{
    return lift_[t];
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
    const Span near = columnsWithin(o.box.getMidX() - softReach, o.box.getMidX() + softReach);
    for (int t = 0; t <= kHorizon; ++t) {
        const float drop = o.fall * static_cast<float>(t) + liftAt(t);
        const float lo = o.box.getMinY() - drop, hi = o.box.getMaxY() - drop;
        if (hi < roleBox_.getMinY() - kSoftMargin || lo > roleBox_.getMaxY() + kSoftMargin) continue;
        const bool hard = lo < roleBox_.getMaxY() + kHardMargin && hi > roleBox_.getMinY() - kHardMargin;
        for (int c = near.first; c <= near.last; ++c) {
            const float x = xOf(c);
            const float dx = std::fabs(x - o.box.getMidX());
            if (hard && dx < hardReach) {
                if (kill && x >= kill->bandLo && x <= kill->bandHi)
                    writeCell(t, c).lateBlocked = true;
                else
                    writeCell(t, c).blocked = true;
            } else if (dx < softReach && !(kill && x >= kill->bandLo && x <= kill->bandHi)) {
                writeCell(t, c).near = true;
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
    const Span band = columnsWithin(kill.bandLo, kill.bandHi);
    // An enemy lower in the column is shot down on the way: the two are one task,
    // begun in time for the first. Tasks side by side in time are left to plain dodging.
    int owner = fresh;
    for (int t = start; t <= end; ++t)
        for (int c = band.first; c <= band.last; ++c) {
            const int other = cell(t, c).owner;
            if (other < 0 || !inBand(c) || other == owner) continue;
            if (owner != fresh) return -1;
            owner = other;
        }
    if (owner == fresh && fresh >= kMaxOwners) return -1;
    latestStart_[owner] = owner == fresh ? kill.latestStart : std::min(latestStart_[owner], kill.latestStart);
    for (int t = start; t <= end; ++t)
        for (int c = band.first; c <= band.last; ++c) {
            if (!inBand(c)) continue;
            setOwner(t, c, owner);
            if (t == killed) writeCell(t, c).reward += kKillWorth;
        }
    return owner;
}

void Plan::addPickup(const Obstacle& o, float worth)
{
    const float reach = o.box.size.width / 2 + half_ - kHardMargin;
    const float ahead = o.box.getMidY() - roleBox_.getMidY();
    const int t = o.fall > 0 ? static_cast<int>(std::lround(ahead / o.fall)) : kHorizon;
    if (t < 0 || t > 2 * kHorizon) return;
    const float within = t <= kHorizon ? reach : kPickupReach;
    const Span near = columnsWithin(o.box.getMidX() - within, o.box.getMidX() + within);
    for (int c = near.first; c <= near.last; ++c) {
        const float dx = std::fabs(xOf(c) - o.box.getMidX());
        if (t <= kHorizon && dx < reach)
            writeCell(t, c).reward += worth;
        else if (t > kHorizon && dx < kPickupReach)
            writeCell(kHorizon, c).reward += worth / 2;
    }
}

bool Plan::lateAfter(int t, int column, int previous, bool late) const
{
    const int owner = cell(t, column).owner;
    if (owner < 0) return false;
    if (cell(t - 1, previous).owner == owner) return late;
    return static_cast<float>(t) > latestStart_[owner];
}

Step Plan::firstStep() const
{
    // value[c][late]: the best a path from (t, c) can do, a frame's worth per frame alive.
    using Values = std::array<std::array<double, 2>, kMaxColumns>;
    Values buffers[2];
    Values* next = &buffers[0];
    Values* now = &buffers[1];
    auto dead = [](const Cell& cell, int late) { return cell.blocked || (late && cell.lateBlocked); };
    // Rows after the last one written are open: with an open last row every
    // path through them is worth the whole horizon, so the walk starts below them.
    int top = kHorizon - 1;
    if (!rows_[kHorizon].written) {
        while (top > 0 && !rows_[top].written)
            --top;
    }
    for (int c = 0; c < columns_; ++c)
        for (int late = 0; late < 2; ++late)
            (*next)[c][late] = dead(cell(kHorizon, c), late)
                ? kHorizon * kFrameWorth
                : (kHorizon + 1) * kFrameWorth + cell(kHorizon, c).reward;
    // Frames a column stays open from t on: waiting where a barrier or an enemy
    // is soon to come costs, so she moves out early rather than at the last moment.
    std::array<int, kMaxColumns> open {};
    open.fill(kPressureFrames);
    const int here = -firstColumn_;
    for (int t = top; t >= 1; --t) {
        const Cell* row = cellsOf(t);
        const Cell* below = cellsOf(t + 1);
        // Where no cell of the next row has an owner, no step there depends on
        // being late, so both states share one best step.
        const bool plain = !rows_[t + 1].owned;
        const float nextFrame = static_cast<float>(t + 1);
        const Values& after = *next;
        // Only the columns she can reach by frame t count.
        const int from = std::max(0, here - t);
        const int to = std::min(columns_ - 1, here + t);
        if (plain) {
            for (int c = from; c <= to; ++c) {
                const Cell& cell = row[c];
                open[c] = cell.blocked ? 0 : std::min(open[c] + 1, kPressureFrames);
                const double pressure = kPressureCost * (kPressureFrames - open[c]) / kPressureFrames;
                if (cell.blocked) {
                    (*now)[c] = { t * kFrameWorth, t * kFrameWorth };
                    continue;
                }
                double value = std::max(-1.0, after[c][0]);
                if (c > 0) value = std::max(value, after[c - 1][0] - kMoveCost);
                if (c + 1 < columns_) value = std::max(value, after[c + 1][0] - kMoveCost);
                const double alive = value + cell.reward - (cell.near ? kNearCost : 0) - pressure;
                (*now)[c] = { alive, cell.lateBlocked ? t * kFrameWorth : alive };
            }
            std::swap(now, next);
            continue;
        }
        for (int c = from; c <= to; ++c) {
            const Cell& cell = row[c];
            open[c] = cell.blocked ? 0 : std::min(open[c] + 1, kPressureFrames);
            const double pressure = kPressureCost * (kPressureFrames - open[c]) / kPressureFrames;
            double value[2] = { -1, -1 };
            // A step to column n: lateAfter(t + 1, n, c, late) for each late.
            auto stepTo = [&](int n, double move) {
                int onTime[2] = { 0, 0 };
                if (const int owner = below[n].owner; owner >= 0) {
                    if (cell.owner == owner)
                        onTime[1] = 1;
                    else
                        onTime[0] = onTime[1] = nextFrame > latestStart_[owner];
                }
                value[0] = std::max(value[0], after[n][onTime[0]] - move);
                value[1] = std::max(value[1], after[n][onTime[1]] - move);
            };
            if (!cell.blocked) {
                if (c > 0) stepTo(c - 1, kMoveCost);
                stepTo(c, 0);
                if (c + 1 < columns_) stepTo(c + 1, kMoveCost);
            }
            for (int late = 0; late < 2; ++late)
                (*now)[c][late] = dead(cell, late)
                    ? t * kFrameWorth
                    : value[late] + cell.reward - (cell.near ? kNearCost : 0) - pressure;
        }
        std::swap(now, next);
    }
    int step = here;
    double bestValue = -1;
    for (int n : { here, here - 1, here + 1 }) {
        if (n < 0 || n >= columns_) continue;
        const double value = (*next)[n][lateAfter(1, n, here, false)] - (n != here ? kMoveCost : 0);
        if (value > bestValue) {
            bestValue = value;
            step = n;
        }
    }
    return { xOf(step), bestValue };
}

} // namespace

sk::Vec2 Autopilot::choosePoint(const GameLayer& run, const View& view)
{
    const Role* role = run.getRole();
    sk::Vec2 best { role->getPositionX(), kCruiseY };
    double bestValue = -1;
    Plan plan; // rows are filled as they are written
    for (size_t i = 0; i < kManoeuvres.size(); ++i) {
        const Manoeuvre& m = kManoeuvres[i];
        plan.lay(run, m, view);
        const Step step = plan.firstStep();
        if (const double value = step.value - m.cost; value > bestValue) {
            bestValue = value;
            best = { step.x - view.roleError.x, m.hold > 0 ? role->getPositionY() : m.y };
        }
        // Flying at her height is safe over the whole horizon: no need to look lower.
        if (i == 0 && step.value >= kSafe) break;
    }
    return best;
}
