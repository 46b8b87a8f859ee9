// The built-in pilot flying a run through the touch input.

#include "game/run/Autopilot.h"
#include "persistence/GameManager.h"
#include "tests/run/RunFixture.h"

namespace {

constexpr int kNothing = 40;

class AutopilotTest : public RunTest {
protected:
    GameLayer* fly(const std::string& table)
    {
        writeLevel(1, table);
        GameLayer* game = startRun(1);
        if (game) harness.runningScene()->addChild(Autopilot::create());
        return game;
    }
    bool finish(GameLayer* game)
    {
        return harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 6000);
    }
};

TEST_F(AutopilotTest, DodgesBarrierWallsThroughTheirGapsAndTakesTheCoins)
{
    std::string rows;
    for (int d = 20, gap = 0; d <= 140; d += 30, gap = (gap + 2) % 5) {
        std::array<int, 5> wall { BARRIER_1, BARRIER_2, BARRIER_3, BARRIER_4, BARRIER_5 };
        wall[gap] = ITEM_COIN_BIG;
        rows += row(d, 8, wall);
    }
    GameLayer* game = fly(rows);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(finish(game));
    EXPECT_EQ(game->getRunResult(), RunResult::Passed);
    EXPECT_EQ(game->getDeathCount(), 0);
    EXPECT_GE(game->getCurrentCoinCount(), 30);
}

TEST_F(AutopilotTest, TurnsDownAPaidRelive)
{
    GameManager::sharedGameManager()->setCoinCount(100000);
    // A full wall cannot be passed.
    const std::array<int, 5> wall { BARRIER_1, BARRIER_2, BARRIER_3, BARRIER_4, BARRIER_5 };
    GameLayer* game
        = fly(row(20, 8, wall) + row(60, 8, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(finish(game));
    EXPECT_EQ(game->getRunResult(), RunResult::Failed);
    EXPECT_EQ(game->getDeathCount(), 1);
    EXPECT_EQ(GameManager::sharedGameManager()->getCoinCount(), 100000);
}

} // namespace
