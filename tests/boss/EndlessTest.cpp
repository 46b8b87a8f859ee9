// The endless run: random regular tables one after another, saving without stars.

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "engine/base/Random.h"
#include "game/run/GameEndlessLayer.h"
#include "persistence/GameManager.h"
#include "tests/run/RunFixture.h"
#include "tests/support/KillAtEachWrite.h"

namespace {

constexpr int kTableEnd = 30;

class EndlessTest : public RunTest {
protected:
    // Every regular table the same short one: a row at 10 (fast flight) and the last at 30.
    void writeTables(int lastRow = kTableEnd) const
    {
        const std::string table = row(10, 30, { kNothing, kNothing, kNothing, kNothing, kNothing })
            + row(lastRow, 30, { kNothing, kNothing, kNothing, kNothing, kNothing });
        for (int level = 1; level <= 30; ++level)
            writeLevel(level, table);
    }
    GameEndlessLayer* startEndless(int lastRow = kTableEnd)
    {
        writeTables(lastRow);
        LevelManager::sharedLevelManager()->setCurrentLevel(levels::kEndlessLevel);
        auto scene = GameEndlessLayer::createScene();
        if (!scene) return nullptr;
        harness.director().runWithScene(scene);
        run.reset(shownRun());
        if (!harness.runUntil([this] { return run->getRole()->isActive(); })) return nullptr;
        return dynamic_cast<GameEndlessLayer*>(run.get());
    }
};

TEST_F(EndlessTest, NextTableStartsWhereTheLastRowOfTheCurrentOneIs)
{
    GameEndlessLayer* endless = startEndless();
    ASSERT_NE(endless, nullptr);
    const int first = LevelManager::sharedLevelManager()->getCurrentLevel();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 30);
    sk::Widget* marker = harness.findByName<sk::Widget>("Image_distance_head");
    ASSERT_NE(marker, nullptr);
    const float markerX = marker->getPositionX();

    ASSERT_TRUE(harness.runUntil([&] { return endless->getTableStartDistance() > 0; }, 1200));
    // The switch comes at the table's last row (30), not 60 further as a level's end would.
    EXPECT_GE(endless->getTableStartDistance(), kTableEnd);
    EXPECT_LT(endless->getTableStartDistance(), kTableEnd + 2);
    const int second = LevelManager::sharedLevelManager()->getCurrentLevel();
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 30);

    ASSERT_TRUE(harness.runUntil([&] { return endless->getTableStartDistance() >= 2 * kTableEnd; }, 1200));
    EXPECT_GE(endless->getCurrentDistance(), 2 * kTableEnd); // one distance over both tables
    EXPECT_EQ(endless->getRunResult(), RunResult::Running);
    EXPECT_FLOAT_EQ(marker->getPositionX(), markerX);
}

// A seed whose next gameplay draw leaves `remainder` modulo 30.
long seedDrawing(long remainder)
{
    for (long seed = 1;; ++seed) {
        sk::GameRandom::seed(seed);
        if (sk::GameRandom::draw() % 30 == remainder) return seed;
    }
}

TEST_F(EndlessTest, TableIsTheDrawModuloThirtyPlusOne)
{
    writeTables();
    for (long remainder : { 0L, 14L, 29L }) {
        sk::GameRandom::seed(seedDrawing(remainder));
        LevelManager::sharedLevelManager()->setCurrentLevel(levels::kEndlessLevel);
        ASSERT_NE(GameEndlessLayer::create(), nullptr) << remainder;
        EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLevel(), remainder + 1);
    }
}

// The next table starts on the first frame whose distance since the table's start reaches
// the table's last row: not a frame later. At 1.5 points a frame from 10.0 the run passes
// 31 exactly, so the switch comes at 31.
TEST_F(EndlessTest, TableSwitchesOnTheFrameItsLastRowIsReached)
{
    constexpr int kLastRow = 31;
    GameEndlessLayer* endless = startEndless(kLastRow);
    ASSERT_NE(endless, nullptr);
    for (int frame = 0; frame < 1200 && endless->getTableStartDistance() == 0; ++frame) {
        ASSERT_LT(endless->getCurrentDistance(), kLastRow) << "the table is used up but still running";
        harness.runFrames(1);
    }
    EXPECT_FLOAT_EQ(endless->getTableStartDistance(), kLastRow);
    EXPECT_FLOAT_EQ(endless->getCurrentDistance(), kLastRow);
}

TEST_F(EndlessTest, FailedRunLeavesEveryStarAsItWas)
{
    GameManager* profile = GameManager::sharedGameManager();
    for (int level = 1; level <= 30; ++level)
        profile->setLevelStarCount(level, level % 3 + 1);
    profile->setCoinCount(0); // no relive: the failure follows at once
    GameEndlessLayer* endless = startEndless();
    ASSERT_NE(endless, nullptr);

    harness.runSeconds(1.0f);
    placeEnemy(endless->getRole()->getPosition(), ENEMY_NORMAL_1, kNothing);
    ASSERT_TRUE(harness.runUntil([&] { return endless->getRunResult() == RunResult::Failed; }, 120));
    for (int level = 1; level <= 30; ++level)
        EXPECT_EQ(profile->getLevelStarCount(level), level % 3 + 1) << level;
    EXPECT_EQ(profile->getLevelStarCount(levels::kEndlessLevel), 0);
    EXPECT_GT(profile->getFarthestDistance(), 0);
}

TEST_F(EndlessTest, TheEndSavesWholeUnderAKillAtAnyWriteStep)
{
    GameManager::sharedGameManager()->setCoinCount(0); // no relive: the failure follows at once
    GameEndlessLayer* endless = startEndless();
    ASSERT_NE(endless, nullptr);
    harness.runSeconds(1.0f);
    placeEnemy(endless->getRole()->getPosition(), ENEMY_NORMAL_1, kNothing);

    const auto writes = sk::test::killAtEachWriteStep(harness.dataDir(),
        [&] { return harness.runUntil([&] { return endless->getRunResult() == RunResult::Failed; }, 120); });
    sk::test::expectOldOrNewSave(writes, 5, 1);
}

} // namespace
