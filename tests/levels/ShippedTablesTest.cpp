// The shipped level tables load through the level manager, and every boss has a level.
#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "tests/levels/ShippedContent.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ShippedTables = ShippedContent;

// Walks the tables in level order and notes the level of each boss kind, so one pass checks the
// place, the uniqueness and the full set of bosses.
TEST_F(ShippedTables, EveryLevelLoadsAndEveryBossFightsOnce)
{
    LevelManager* levels = LevelManager::sharedLevelManager();
    std::map<int, int> bossLevels; // boss kind -> level
    for (int level = 1; level <= levels::kLastTableLevel; ++level) {
        ASSERT_GT(levels->loadLevelConfig(level), 0) << "level " << level;
        EXPECT_GE(levels->getLevelEnemyCount(), 3) << "level " << level;
        const std::vector<LevelConfig> rows = levels->getLevelConfig();
        for (const LevelConfig& row : rows) {
            for (const EnemyProperty& enemy : row.enemies) {
                if (!isBossEnemyCode(enemy.enemyType)) continue;
                // Compares addresses within the copied rows, so a boss in an earlier row fails
                // even if that row equals the last one.
                EXPECT_EQ(&row, &rows.back()) << "level " << level << ": a boss before the last row";
                EXPECT_FALSE(bossLevels.contains(enemy.enemyType)) << "boss " << enemy.enemyType << " twice";
                bossLevels[enemy.enemyType] = level;
            }
        }
    }
    const std::map<int, int> expected { { ENEMY_BOSS_1, 6 }, { ENEMY_BOSS_2, 12 }, { ENEMY_BOSS_3, 18 },
        { ENEMY_BOSS_4, 24 }, { ENEMY_BOSS_5, 30 }, { ENEMY_BOSS_6, 45 }, { ENEMY_BOSS_7, 36 },
        { ENEMY_BOSS_8, 46 }, { ENEMY_BOSS_9, 42 } };
    // Comparing whole maps also catches a boss that never appears. Kinds do not follow level
    // order: ENEMY_BOSS_7 is met in level 36, ENEMY_BOSS_6 in 45.
    EXPECT_EQ(bossLevels, expected);
}

} // namespace
