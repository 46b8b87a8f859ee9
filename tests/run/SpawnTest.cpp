// Scrolling and the rows of the level table.

#include "tests/run/RunFixture.h"

#include <cmath>

namespace {

// One probe row and whether its coin should appear. At speed 10 the distance grows by 0.5 a frame,
// so from 10 on no integer is skipped and the row at 31 is met.
struct RowCase {
    const char* name;
    int rowDistance;
    int roleSpeed; // of the row before it, which sets the scroll
    bool fires;
};

class RowFiringTest : public RunTest, public testing::WithParamInterface<RowCase> { };

// The run scrolls past the probe row while the items are watched for its coin. Lane centres lie
// 128 apart starting at 64, so lane 3 is at 64 + 2 * 128 = 320, and no other row places anything
// there.
TEST_P(RowFiringTest, RowFiresOnlyWhenTheIntegerDistanceHitsIt)
{
    const RowCase c = GetParam();
    // The first row sets the scroll; the probe row holds one small coin in lane 3.
    writeLevel(1,
        row(10, c.roleSpeed, { kNothing, kNothing, kNothing, kNothing, kNothing })
            + row(c.rowDistance, c.roleSpeed, { kNothing, kNothing, ITEM_COIN_SMALL, kNothing, kNothing })
            + row(200, c.roleSpeed, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    GameLayer* game = startRun(1);
    ASSERT_NE(game, nullptr);
    bool seen = false;
    harness.runUntil(
        [&] {
            // `seen` is only ever switched on, so a coin that has left the list again by the end
            // still counts.
            for (size_t i = 0; i < game->getItems().size(); ++i)
                seen |= game->getItems()[i]->getPositionX() == 320;
            // The 5 points of margin let a few more frames pass after the row: at speed 30, with
            // 1.5 points a frame, at least three.
            return game->getCurrentDistance() > c.rowDistance + 5;
        },
        2000);
    EXPECT_EQ(seen, c.fires);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowFiringTest,
    testing::Values(RowCase { "at_nine_never", 9, 10, false },
        RowCase { "reached_at_speed_10", 31, 10, true },
        // Speed 30 moves 1.5 a frame from 10: the integer part goes 10, 11, 13, 14, 16 ...
        RowCase { "skipped_at_speed_30", 12, 30, false }, RowCase { "hit_at_speed_30", 13, 30, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunTest, DistanceGrowsByAFixedStepPerFrameAndTheBackgroundLoops)
{
    writeLevel(1,
        row(10, 10, { kNothing, kNothing, kNothing, kNothing, kNothing })
            + row(900, 10, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    GameLayer* game = startRun(1);
    ASSERT_NE(game, nullptr);
    // The row at 10 sets the scroll speed, so measuring starts only once it has been reached.
    harness.runUntil([&] { return game->getCurrentDistance() >= 10; });
    const float before = game->getCurrentDistance();
    // 240 frames at 10 points a frame wrap each tile at least once; the tiles must
    // stay exactly one tile apart, or a seam shows between them.
    for (int frame = 0; frame < 240; ++frame) {
        harness.runFrames(1);
        const float lower = game->getChildByTag(GameLayer::kBackgroundTag)->getPositionY();
        const float upper = game->getChildByTag(GameLayer::kBackgroundTag + 1)->getPositionY();
        // The tiles swap order whenever one wraps, so only the size of the gap is compared, not
        // its sign.
        ASSERT_FLOAT_EQ(std::abs(upper - lower), 960) << "frame " << frame;
        for (float y : { lower, upper }) {
            // A tile that reaches -960 goes back to the top, which leaves positions above -960 and
            // up to 960. The loop scrolls 240 * 10 = 2400 points, more than the 1920 of a full
            // cycle.
            ASSERT_GT(y, -960);
            ASSERT_LE(y, 960);
        }
    }
    EXPECT_FLOAT_EQ(game->getCurrentDistance(), before + 240 * 0.5f);
}

// Lanes are handled from left to right and the boss ends the row: the coin in lane 1 is placed,
// the boss in lane 2 goes into the boss property instead of the enemy list, and the objects of
// lanes 3 to 5 are not placed.
TEST_F(RunTest, BossRowPlacesEarlierLanesWarnsAndStopsTheRun)
{
    writeLevel(1,
        row(10, 10, { ITEM_COIN_BIG, ENEMY_BOSS_1, ENEMY_NORMAL_1, BARRIER_1, ITEM_COIN_SMALL }, 50)
            + row(900, 10, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    GameLayer* game = startRun(1);
    ASSERT_NE(game, nullptr);
    // The coin is the first item of the run, so this wait ends as soon as the row has fired,
    // before the warning has played out.
    ASSERT_TRUE(harness.runUntil([&] { return game->getItems().size() > 0; }));
    EXPECT_EQ(game->getItems().size(), 1u);
    EXPECT_EQ(game->getItems()[0]->getPositionX(), 64);
    EXPECT_EQ(game->getEnemyList().size(), 0u);
    EXPECT_EQ(game->getBossProperty().enemyType, ENEMY_BOSS_1);
    EXPECT_EQ(game->getBossProperty().hp, 50);
    EXPECT_FALSE(game->isScheduled("updateBackground"));
    EXPECT_FALSE(game->getRole()->isActive());
    EXPECT_EQ(lastEffect(), "music/alarm.mp3");

    const float distance = game->getCurrentDistance();
    // With the background update unscheduled the distance must stand still, while the boss's
    // entrance goes on and brings in the cloud.
    harness.runSeconds(2.5f);
    EXPECT_NE(game->getTouchGroup()->getChildByTag(GameLayer::kCloudUpperTag), nullptr);
    EXPECT_EQ(game->getCurrentDistance(), distance);
}

TEST_F(RunTest, RowsPlaceObjectsInLanesAndSetTheScroll)
{
    writeLevel(1,
        row(10, 14, { BARRIER_2, ITEM_DIAMOND, ENEMY_NORMAL_2, ENEMY_RUSH, ITEM_SHELL }, 7)
            + row(900, 10, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    GameLayer* game = startRun(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(harness.runUntil([&] { return game->getItems().size() > 0; }));
    // Barriers and pickups share one list in lane order: the barrier, the diamond, then the shell
    // from lane 5. The two enemies have a list of their own, so lane numbers and list indices
    // differ.
    ASSERT_EQ(game->getItems().size(), 3u);
    EXPECT_EQ(game->getItems()[1]->getBarrierItemProperty().barrierItemType, ITEM_DIAMOND);
    EXPECT_EQ(game->getItems()[2]->getPositionX(), 576);
    ASSERT_EQ(game->getEnemyList().size(), 2u);
    EXPECT_EQ(game->getEnemyList()[0]->getEnemyProperty().hp, 7);
    // The rush enemy waits 500 points above the others and is announced.
    EXPECT_NEAR(game->getEnemyList()[1]->getPositionY() - game->getEnemyList()[0]->getPositionY(), 500, 0.01);
    EXPECT_EQ(game->getRole()->getRoleProperty().speed, 14);
    EXPECT_TRUE(effectPlayed("music/rush_enemy.mp3"));
}

// The enemy sinks 5 + 5 = 10 points a frame and the coin 5. After two frames the enemy is at -50
// and gone while the coin, at -40, is still in the run; two frames later the coin is at -50 and
// gone too.
TEST_F(RunTest, ObjectsBelowTheScreenLeaveTheRunWithoutScore)
{
    writeLevel(1,
        row(10, 10, { kNothing, kNothing, kNothing, kNothing, kNothing })
            + row(900, 10, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    GameLayer* game = startRun(1);
    ASSERT_NE(game, nullptr);
    placeEnemy({ 64, -30 }, ENEMY_NORMAL_1, 1, 5);
    placeItem({ 576, -30 }, ITEM_COIN_SMALL);
    // The scroll is still the role's own 5 points a frame; the enemy adds its 5.
    harness.runFrames(2);
    EXPECT_EQ(game->getEnemyList().size(), 0u);
    EXPECT_EQ(game->getItems().size(), 1u);
    harness.runFrames(2);
    EXPECT_EQ(game->getEnemyList().size(), 0u);
    EXPECT_EQ(game->getItems().size(), 0u);
    // Falling off the screen counts neither as a kill nor as a pickup.
    EXPECT_EQ(game->getCurrentScore(), 0);
    EXPECT_EQ(game->getKillCount(), 0);
}

} // namespace
