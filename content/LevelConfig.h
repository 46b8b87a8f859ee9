#pragma once
// One row of a level table: what is placed when the travelled distance reaches it.

#include "content/EntityProperties.h"

#include <array>
#include <vector>

inline constexpr int LEVEL_LANE_COUNT = 5;
// The code the shipped tables write for an empty lane (any code without an object
// places nothing, but an empty cell reads as 0, barrier 1).
inline constexpr int LEVEL_EMPTY_LANE = 40;

struct LevelConfig {
    int distance = 0;
    int roleSpeed = 0; // points scrolled per frame from this row on
    // Object code per lane: a BarrierItemType, an EnemyType, or anything else for nothing.
    std::array<int, LEVEL_LANE_COUNT> laneObjects {};
    // One record per enemy lane, in lane order.
    std::vector<EnemyProperty> enemies;
};
