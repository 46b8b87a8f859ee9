#include "tools/level-lint/RunSimulation.h"

#include "content/RoleProperty.h"

#include <cmath>

RunResult simulateRun(const std::vector<SimulatedRow>& rows)
{
    RunResult result;
    result.fired.assign(rows.size(), false);
    if (rows.empty()) return result;

    // Only the rows' distances are watched.
    for (const SimulatedRow& row : rows)
        result.visits[row.distance];
    const double endDistance = static_cast<double>(rows.back().distance) + LEVEL_END_MARGIN;
    double distance = 0;
    int speed = ROLE_BASE_SPEED;
    while (result.frames < SIMULATION_FRAME_LIMIT) {
        if (speed == 0) return result;
        // Scrolling: the step is the negative role speed, the distance grows by -0.05 x step.
        const int before = static_cast<int>(std::floor(distance));
        const double step = -static_cast<double>(speed);
        distance = distance - 0.05 * step;
        ++result.frames;
        const int now = static_cast<int>(std::floor(distance));
        for (auto it = result.visits.upper_bound(before); it != result.visits.end() && it->first <= now; ++it)
            it->second.speed = speed;
        if (const auto it = result.visits.find(now); it != result.visits.end()) ++it->second.frames;

        // Spawning: the end comes first, then the row at the integer part.
        if (distance >= endDistance) {
            result.ends = true;
            return result;
        }
        if (now <= 0) continue;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (result.fired[r] || rows[r].distance != now) continue;
            result.fired[r] = true;
            if (rows[r].distance > LAST_IGNORED_DISTANCE) {
                // The role ignores a negative speed.
                if (rows[r].roleSpeed >= 0) speed = rows[r].roleSpeed;
                if (speed == 0) result.stopRow = static_cast<int>(r);
            }
            break;
        }
    }
    return result;
}
