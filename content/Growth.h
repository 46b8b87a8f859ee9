#pragma once
// Level growth shared by roles and pets.

// Price of going from `level` to `level` + 1 when each level adds `growth` to
// the price: the level-1 price plus growth * (1 + 2 + ... + (level - 1)).
constexpr int upgradePriceAtLevel(int levelOnePrice, int growth, int level)
{
    return levelOnePrice + growth * (level * (level - 1) / 2);
}

// A stored level outside 1..maxLevel (a damaged or foreign save) is not used.
constexpr bool isPlayableLevel(int level, int maxLevel)
{
    return level >= 1 && level <= maxLevel;
}
