#pragma once
// The rules of level numbering, in one place: 1-30 lie on the first map,
// 31-42 on the second (whose tables come with the level pack), every sixth
// regular level holds a boss, 43-47 are bonus levels (46 and 47 on the second
// map) and 48 is the endless run.

namespace levels {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastFirstMapLevel = 30;
inline constexpr int kFirstSecondMapLevel = 31;
inline constexpr int kLastRegularLevel = 42;
inline constexpr int kFirstBonusLevel = 43;
inline constexpr int kLastTableLevel = 47; // the last level with a table of its own
inline constexpr int kEndlessLevel = 48;
inline constexpr int kBossLevelSpacing = 6;

constexpr bool isRegularLevel(int level)
{
    return level >= kFirstLevel && level <= kLastRegularLevel;
}

constexpr bool isBossLevel(int level)
{
    return isRegularLevel(level) && level % kBossLevelSpacing == 0;
}

constexpr bool isBonusLevel(int level)
{
    return level >= kFirstBonusLevel && level <= kLastTableLevel;
}

// Levels whose tables and art come with the level pack.
constexpr bool needsLevelPack(int level)
{
    return (level >= kFirstSecondMapLevel && level <= kLastRegularLevel) || level == 46 || level == 47;
}

// 1-6 is chapter 1, ... 37-42 chapter 7; 0 outside the regular levels.
constexpr int chapterOf(int level)
{
    return isRegularLevel(level) ? (level - 1) / kBossLevelSpacing + 1 : 0;
}

// The position of a regular level inside its chapter, 1..6 (6: the boss level).
constexpr int stepInChapter(int level)
{
    return (level - 1) % kBossLevelSpacing + 1;
}

} // namespace levels
