#pragma once
// The fixed numbers of a level run: lanes, scrolling, shot scales, power-up
// durations, drops, relive prices and the achievement thresholds of a saved run.

#include <array>
#include <span>

namespace run {

inline constexpr std::array<float, 5> kLaneX { 64, 192, 320, 448, 576 };
inline constexpr float kSpawnY = 1000; // objects of a row enter above the screen top
inline constexpr float kScreenTop = 960;
inline constexpr float kShootCeiling = 950; // nobody fires from higher up
inline constexpr float kOffScreenY = -50; // enemies and items below this leave the run
inline constexpr int kPassMargin = 60; // the level ends this far after its last row
inline constexpr int kRushScrollBonus = 20;
inline constexpr float kBlastRadius = 200; // bomb shots and the strong ice shot's frost
inline constexpr int kStrongPetLevel = 30; // homing bombs, the second light strike, frost
inline constexpr float kDistancePerStep = 0.05f;

// Scroll step of one frame (negative: the world moves down).
constexpr int scrollStep(int roleSpeed, bool rushing)
{
    return -roleSpeed - (rushing ? kRushScrollBonus : 0);
}

// The distance after one frame; the product is taken in double precision.
constexpr float advanceDistance(float distance, int step)
{
    return static_cast<float>(distance - kDistancePerStep * static_cast<double>(step));
}

// Scale of a role shot at role level `level`; the image changes at 11, 21 and 41.
float roleShotScale(int level);
// Scale of each of the two side shots while powering.
float poweredShotScale(int level);
// The role's shot interval while powering.
float poweredShootInterval(float shootInterval, int level);

struct PowerUpDurations {
    float power;
    float rush;
    float invincible;
    float magnet;
};
// The sweet role keeps every power-up longer.
PowerUpDurations powerUpDurations(int roleType);

// A boss battle's invincibility (the item and the protection after a paid relive) outlasts the run's.
float bossInvincibleSeconds(int roleType);

// The pickup dropped by a killed enemy for a draw r of 0..100.
int dropForDraw(long r);

// Coins asked for the `deathCount`-th relive in `level`.
constexpr int relivePrice(int deathCount, int level)
{
    return (deathCount * deathCount + level) * 100;
}

// Background image number of a level (0 when the level draws a random one).
int backgroundNumber(int level);

// How many of the achievement's steps a total reaches: thresholds in step order.
int reachedSteps(int total, std::span<const int> thresholds);
inline constexpr std::array<int, 4> kKillThresholds { 100, 1000, 5000, 10000 };
inline constexpr std::array<int, 5> kStarThresholds { 21, 33, 45, 66, 90 };

// The boom item's explosions: bursts 0.1 s apart.
inline constexpr std::array<int, 10> kBoomBursts { 3, 2, 1, 2, 1, 2, 1, 1, 2, 1 };

// Levels where neither the role nor the pets shoot.
constexpr bool isNoShootLevel(int level)
{
    return level == 44 || level == 47;
}

inline constexpr int kBonusInvincibleReward = 3;

} // namespace run
