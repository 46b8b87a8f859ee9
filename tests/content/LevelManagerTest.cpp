/*
 * Checks how LevelManager turns level tables into rows and enemy records, rates kills with stars
 * and keeps the player's progress. A test writes a table under the file name that LEVEL_MD5 gives
 * for the level, loads it through the shared manager and then queries that manager. Loading
 * replaces the manager's current table, and getLevelConfigByDistance() takes the row it returns
 * out of that table, so the order of calls matters. The progress tests go through the save store
 * and restart() instead of a table.
 */
#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "content/LevelTables.h"
#include "persistence/Md5.h"
#include "tests/content/ContentEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace {

class LevelTable : public ContentEnvironment {
protected:
    // Levels count from 1 and the name array from 0, so level 1 is written under LEVEL_MD5[0]. The
    // level must lie within the array; nothing here checks it.
    void writeLevel(int level, const std::string& text) const
    {
        writeResource("config/" + std::string(LEVEL_MD5[level - 1]), text);
    }
    // Fetched anew for each use, so no test keeps a manager pointer across restart().
    LevelManager* levels() const { return LevelManager::sharedLevelManager(); }
};

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

TEST(LevelStems, NamesOfAllFortySevenTables)
{
    std::set<std::string_view> distinct(LEVEL_MD5.begin(), LEVEL_MD5.end());
    // Two levels with the same name would read the same file.
    EXPECT_EQ(distinct.size(), LEVEL_MD5.size());
    for (int level = 1; level <= levels::kLastTableLevel; ++level) {
        std::string expected;
        // Three naming rules meet here: levels 31 to 42 use their own number, 46 and 47 have fixed
        // names, and the others use the upper-case MD5 of a prefix plus the level number. Level 1,
        // for example, hashes "skylark2-level-1".
        if (level >= 31 && level <= 42)
            expected = std::to_string(level);
        else if (level == 46)
            expected = "1005";
        else if (level == 47)
            expected = "1006";
        else
            expected = upper(md5("skylark2-level-" + std::to_string(level)));
        EXPECT_EQ(LEVEL_MD5[level - 1], expected) << "level " << level;
    }
}

TEST_F(LevelTable, RowFieldsAndEnemyRecordsInLaneOrder)
{
    // Lanes: rush, enemy 15, barrier 3, nothing (40), enemy 13. Enemy columns of
    // non-enemy lanes (9s) are not read.
    writeLevel(1, "100,3,18,15,3,40,13,5,10,1,6,20,0,9,9,9,9,9,9,7,30,1\n");
    // The 22 cells are distance 100, role speed 3, five lane codes, then speed, hit points and bar
    // flag for each of the five lanes. Lane 0 thus owns 5,10,1 and lane 4 owns 7,30,1.
    ASSERT_EQ(levels()->loadLevelConfig(1), 1);
    // Three enemy records come out of the row, but the rush enemy (18) is left out of the count.
    EXPECT_EQ(levels()->getLevelEnemyCount(), 2);
    EXPECT_EQ(levels()->getLevelDistance(), 100);

    // Kept as a copy, because asking for distance 100 a second time would not find this row again.
    const LevelConfig row = levels()->getLevelConfigByDistance(100);
    EXPECT_EQ(row.distance, 100);
    EXPECT_EQ(row.roleSpeed, 3);
    EXPECT_EQ(row.laneObjects, (std::array<int, 5> { 18, 15, 3, 40, 13 }));
    struct Expected {
        int type, speed, hp;
        bool bar;
    };
    const Expected expected[] = { { 18, 5, 10, true }, { 15, 6, 20, false }, { 13, 7, 30, true } };
    ASSERT_EQ(row.enemies.size(), std::size(expected));
    // The records are packed without gaps, so an index here is not a lane number: the enemy of
    // lane 4 is record 2.
    for (size_t i = 0; i < row.enemies.size(); ++i) {
        const EnemyProperty& e = row.enemies[i];
        EXPECT_EQ(e.enemyType, expected[i].type);
        EXPECT_EQ(e.speed, expected[i].speed);
        EXPECT_EQ(e.hp, expected[i].hp);
        EXPECT_EQ(e.isHPVisible, expected[i].bar);
        EXPECT_EQ(e.zOrder, 2);
        EXPECT_FALSE(e.isShooting);
        EXPECT_TRUE(e.isActive);
        EXPECT_EQ(e.bulletProperty.bulletType, BULLET_BOSS_1);
        EXPECT_EQ(e.bulletProperty.speed, 5.0f);
        EXPECT_EQ(e.bulletProperty.damage, 0);
        EXPECT_EQ(e.bulletProperty.range, 0.0f);
        EXPECT_TRUE(e.bulletProperty.isActive);
    }
}

TEST_F(LevelTable, BossShotFollowsTheBossWhateverTheOtherLanesHold)
{
    // Pairs of boss code and expected shot. Codes 13 and 30 get 26, the same shot as boss 19.
    const std::pair<int, int> bossShots[] = { { 19, 26 }, { 20, 27 }, { 21, 28 }, { 22, 29 }, { 23, 30 },
        { 24, 31 }, { 31, 32 }, { 32, 33 }, { 33, 34 }, { 13, 26 }, { 30, 26 } };
    std::string table;
    int distance = 10;
    for (const auto& [boss, shot] : bossShots) {
        // The distance grows before it is written, so the eleven rows lie at 20, 30 and so on up
        // to 120. They stop after the lane codes, which leaves the enemy columns to read as 0.
        table += std::to_string(distance += 10) + ",1,33,13,19," + std::to_string(boss) + ",24\n";
    }
    writeLevel(2, table);
    ASSERT_EQ(levels()->loadLevelConfig(2), static_cast<int>(std::size(bossShots)));
    // Set back so that the second loop walks through the same distances as the first.
    distance = 10;
    for (const auto& [boss, shot] : bossShots) {
        const LevelConfig row = levels()->getLevelConfigByDistance(distance += 10);
        ASSERT_EQ(row.enemies.size(), 5u);
        // All five lanes hold enemies in this table, so record 3 is also lane 3, where the boss
        // was put. A shot picked from a neighbour such as 33 or 24 would be 34 or 31.
        EXPECT_EQ(row.enemies[3].enemyType, boss);
        EXPECT_EQ(row.enemies[3].bulletProperty.bulletType, shot) << "boss " << boss;
    }
}

TEST_F(LevelTable, LaneCodesClassifiedAcrossTheCodeSpace)
{
    // Every code from -1 to 40, five to a row; enemies are 13-24 and 27-33.
    std::string table;
    // Makes nine rows starting at -1, 4, 9 and so on to 39. The last row is filled up to five
    // lanes and so reaches code 43.
    for (int first = -1; first <= 40; first += 5) {
        table += std::to_string(100 + first) + ",1";
        for (int k = 0; k < 5; ++k)
            table += "," + std::to_string(first + k);
        table += "\n";
    }
    writeLevel(3, table);
    ASSERT_GT(levels()->loadLevelConfig(3), 0);
    std::vector<int> enemyCodes;
    // Reading the whole table leaves its rows in place, unlike asking by distance.
    for (const LevelConfig& row : levels()->getLevelConfig()) {
        for (const EnemyProperty& e : row.enemies)
            enemyCodes.push_back(e.enemyType);
    }
    const std::vector<int> expected
        = { 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29, 30, 31, 32, 33 };
    EXPECT_EQ(enemyCodes, expected);
    // 13 to 24 are twelve codes and 27 to 33 are seven, so 19 records are made and 18 of them
    // counted.
    EXPECT_EQ(levels()->getLevelEnemyCount(), static_cast<int>(expected.size()) - 1); // the rush enemy
}

TEST_F(LevelTable, RowsAtOneDistanceAreHandedOutOnceEachInFileOrder)
{
    writeLevel(4, "100,1,40,40,40,40,40\n100,2,40,40,40,40,40\n250,3,40,40,40,40,40\n");
    ASSERT_EQ(levels()->loadLevelConfig(4), 3);
    EXPECT_EQ(levels()->getLevelDistance(), 250);
    // The two equal calls give speeds 1 and 2 because the first call uses up its row. The third
    // finds nothing left at 100 and gets a zeroed record.
    EXPECT_EQ(levels()->getLevelConfigByDistance(100).roleSpeed, 1);
    EXPECT_EQ(levels()->getLevelConfigByDistance(100).roleSpeed, 2);
    const LevelConfig none = levels()->getLevelConfigByDistance(100);
    EXPECT_EQ(none.distance, 0);
    EXPECT_EQ(none.roleSpeed, 0);
    EXPECT_EQ(none.laneObjects, (std::array<int, 5> {}));
    EXPECT_TRUE(none.enemies.empty());
    EXPECT_EQ(levels()->getLevelConfig().size(), 1u);
    EXPECT_EQ(levels()->getLevelConfigByDistance(0).distance, 0);
    EXPECT_EQ(levels()->getLevelConfigByDistance(-250).distance, 0);
    // Still there after the call with -250, so the sign of a distance is not dropped when rows are
    // matched.
    EXPECT_EQ(levels()->getLevelConfigByDistance(250).distance, 250);
}

TEST_F(LevelTable, WindowsLineEndsAndMalformedCells)
{
    // The bar flag "1\r" and a short row: missing cells read 0 (lane 0 = barrier 1).
    writeLevel(5, "120,4,13,x7,40,40,40,2,25,1\r\n  130,-2\r\n");
    // In the first row "x7" reads as 0, while "1\r" still sets the bar flag. The second row shows
    // that leading blanks and a minus sign are accepted.
    ASSERT_EQ(levels()->loadLevelConfig(5), 2);
    const LevelConfig first = levels()->getLevelConfigByDistance(120);
    ASSERT_EQ(first.enemies.size(), 1u);
    EXPECT_EQ(first.enemies[0].hp, 25);
    EXPECT_TRUE(first.enemies[0].isHPVisible);
    EXPECT_EQ(first.laneObjects[1], 0);
    const LevelConfig second = levels()->getLevelConfigByDistance(130);
    EXPECT_EQ(second.roleSpeed, -2);
    EXPECT_EQ(second.laneObjects, (std::array<int, 5> {}));
    EXPECT_EQ(levels()->getLevelDistance(), 130);
}

TEST_F(LevelTable, UnloadableLevelsKeepThePreviousTable)
{
    writeLevel(6, "100,1,13,40,40,40,40\n");
    ASSERT_EQ(levels()->loadLevelConfig(6), 1);
    // 0 and -3 lie below the first level and 48 and 49 above the last table, 47. Level 7 is in
    // range but has no file here. All of them must leave level 6 loaded.
    for (int level : { 0, -3, 48, 49, 7 /* no file */ }) {
        EXPECT_EQ(levels()->loadLevelConfig(level), 0) << level;
        EXPECT_EQ(levels()->getLevelConfig().size(), 1u);
        EXPECT_EQ(levels()->getLevelDistance(), 100);
        EXPECT_EQ(levels()->getLevelEnemyCount(), 1);
    }
    // An empty file is read but has no rows: the table is empty.
    writeLevel(8, "");
    // The result is 0 as for a failed load, so a caller cannot tell the two apart by it; here the
    // old table is gone.
    EXPECT_EQ(levels()->loadLevelConfig(8), 0);
    EXPECT_TRUE(levels()->getLevelConfig().empty());
    EXPECT_EQ(levels()->getLevelDistance(), 0);
    EXPECT_EQ(levels()->getStarsForKills(0), 1);
}

// The cases fit 1 + kills / max(1, counted / 3) in whole numbers, capped at 3. With six counted
// enemies the divisor is 2, so 1 kill gives one star, 2 or 3 give two, and 4 give three.
struct StarCase {
    const char* lanes; // one row per character: 'e' counted enemy, 'r' rush enemy
    int kills;
    int stars;
};

const StarCase starCases[] = {
    { "", 0, 1 },
    { "", 3, 3 }, // no enemies: divisor 1, never a division by zero
    { "e", 0, 1 },
    { "e", 1, 2 },
    { "ee", 2, 3 },
    { "eerrr", 1, 2 }, // fewer than three counted
    { "eee", 0, 1 },
    { "eee", 1, 2 },
    { "eee", 2, 3 },
    { "eee", 3, 3 },
    { "eeeeee", 1, 1 },
    { "eeeeee", 2, 2 },
    { "eeeeee", 3, 2 },
    { "eeeeee", 4, 3 },
    { "eeeeee", 60, 3 },
    { "eeeeeeeeerr", 5, 2 },
    { "eeeeeeeeerr", 6, 3 },
};

class LevelStars : public LevelTable, public testing::WithParamInterface<StarCase> { };

TEST_P(LevelStars, ByShareOfCountedEnemiesKilled)
{
    const StarCase& c = GetParam();
    // A row without enemies comes first, so even the case with no lanes loads more than zero rows.
    std::string table = "10,1,40,40,40,40,40\n";
    int distance = 10;
    for (const char* p = c.lanes; *p; ++p) {
        // An 'e' as first character gives "20,1,13,40,40,40,40,1,5,0": one enemy in lane 0 with
        // speed 1, 5 hit points and no bar.
        table += std::to_string(distance += 10) + (*p == 'r' ? ",1,18" : ",1,13") + ",40,40,40,40,1,5,0\n";
    }
    writeLevel(9, table);
    ASSERT_GT(levels()->loadLevelConfig(9), 0);
    EXPECT_EQ(levels()->getStarsForKills(c.kills), c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, LevelStars, testing::ValuesIn(starCases), [](const testing::TestParamInfo<StarCase>& info) {
        // An empty lane string becomes "none"; lanes and kills together must be unique among the
        // cases.
        return std::string("enemies_") + (*info.param.lanes ? info.param.lanes : "none") + "_kills"
            + std::to_string(info.param.kills);
    });

TEST_F(LevelTable, ProgressIsSavedAndRangeChecked)
{
    EXPECT_EQ(levels()->getAvailableLevel(), 1);
    EXPECT_EQ(levels()->getCurrentLevel(), 1);

    // 43 and 0 are both refused. The highest accepted level is 42, and going back down from 42 to
    // 17 is allowed.
    levels()->setAvailableLevel(43);
    levels()->setAvailableLevel(0);
    EXPECT_EQ(levels()->getAvailableLevel(), 1);
    levels()->setAvailableLevel(42);
    levels()->setAvailableLevel(17);
    EXPECT_EQ(levels()->getAvailableLevel(), 17);

    // The current level may go one past the last table, to 48, so it has a wider range than the
    // available level.
    levels()->setCurrentLevel(48);
    EXPECT_EQ(levels()->getCurrentLevel(), 48);
    levels()->setCurrentLevel(49);
    levels()->setCurrentLevel(0);
    EXPECT_EQ(levels()->getCurrentLevel(), 48);

    EXPECT_EQ(storedInt("_AVAILABLE_LEVEL", 0), 17);
    restart();
    EXPECT_EQ(levels()->getAvailableLevel(), 17);
    EXPECT_EQ(levels()->getCurrentLevel(), 17); // the current level is not saved
}

TEST_F(LevelTable, DamagedAvailableLevelReadsAsTheFirst)
{
    for (int damaged : { 0, 43, -7, 1000000 }) {
        // The restart must come before the store: managers save on the way out and could write
        // over the damaged value, and a manager that is still alive would not read it.
        restart();
        storeInt("_AVAILABLE_LEVEL", damaged);
        EXPECT_EQ(levels()->getAvailableLevel(), 1) << damaged;
    }
}

} // namespace
