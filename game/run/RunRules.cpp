/*
 * Works out the run's numbers from a level, a role type or a draw, and keeps no state between
 * calls.
 */
#include "game/run/RunRules.h"

#include "content/EntityProperties.h"
#include "content/LevelNumbers.h"
#include "content/RoleProperty.h"

namespace run {

// Growth starts over in each tier: level 10 gives 1.0, level 11 gives 0.83, level 20 gives 1.1.
float roleShotScale(int level)
{
    float tier;
    if (level <= 10)
        tier = 0.02f * level;
    else if (level <= 20)
        tier = 0.03f * (level - 10);
    else if (level <= 40)
        tier = 0.02f * (level - 20);
    else
        tier = 0.01f * (level - 40);
    return tier + 0.8f;
}

// The bonus shrinks as the level rises: level 10 gives 1.0 + 0.5, and at level 60 nothing is
// added.
float poweredShotScale(int level)
{
    return roleShotScale(level) + 0.01f * (60 - level);
}

// Level 10 shortens the interval by 0.05 seconds, level 60 leaves it as it is.
float poweredShootInterval(float shootInterval, int level)
{
    return shootInterval - 0.001f * (60 - level);
}

PowerUpDurations powerUpDurations(int roleType)
{
    if (roleType == ROLE_SWEET) return { 10.5f, 4.0f, 4.0f, 10.5f };
    return { 7.0f, 2.0f, 2.0f, 7.0f };
}

float bossInvincibleSeconds(int roleType)
{
    return roleType == ROLE_SWEET ? 8.0f : 5.0f;
}

// Thirteen draws have a special drop; any other number gives a small coin, so there is always an
// item.
int dropForDraw(long r)
{
    switch (r) {
    case 1:
    case 40:
        return ITEM_DIAMOND;
    case 5:
    case 41:
    case 77:
        return ITEM_COIN_BIG;
    case 14:
    case 68:
    case 83:
        return ITEM_POWER;
    case 22:
    case 56:
    case 97:
        return ITEM_MAGNET;
    case 31:
        return ITEM_SHELL;
    case 47:
        return ITEM_RUSH;
    default:
        return ITEM_COIN_SMALL;
    }
}

int backgroundNumber(int level)
{
    if (levels::isRegularLevel(level)) return levels::chapterOf(level);
    if (level == 46 || level == 47) return 8;
    return 0;
}

// Stops at the first threshold not reached, so they must be in ascending order. A total of 25
// against 10, 20, 30 gives 2, and meeting a threshold exactly counts.
int reachedSteps(int total, std::span<const int> thresholds)
{
    int steps = 0;
    for (int threshold : thresholds) {
        if (total < threshold) break;
        ++steps;
    }
    return steps;
}

} // namespace run
