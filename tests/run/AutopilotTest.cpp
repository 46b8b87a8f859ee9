// The built-in pilot flying a run through the touch input.

#include "game/autopilot/Autopilot.h"
#include "content/RoleManager.h"
#include "persistence/GameManager.h"
#include "tests/run/RunFixture.h"

namespace {

class AutopilotTest : public RunTest {
protected:
    GameLayer* fly(const std::string& table, PilotSkill skill = {})
    {
        writeLevel(1, table);
        GameLayer* game = startRun(1);
        if (game) harness.runningScene()->addChild(Autopilot::create(skill));
        return game;
    }
    bool finish(GameLayer* game)
    {
        return harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 6000);
    }
};

// Five barrier walls, each with a big coin in its one gap, the gap moving two lanes each time.
std::string barrierWalls()
{
    std::string rows;
    for (int d = 20, gap = 0; d <= 140; d += 30, gap = (gap + 2) % 5) {
        std::array<int, 5> wall { BARRIER_1, BARRIER_2, BARRIER_3, BARRIER_4, BARRIER_5 };
        wall[gap] = ITEM_COIN_BIG;
        rows += row(d, 8, wall);
    }
    return rows;
}

TEST_F(AutopilotTest, DodgesBarrierWallsThroughTheirGapsAndTakesTheCoins)
{
    GameLayer* game = fly(barrierWalls());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(finish(game));
    EXPECT_EQ(game->getRunResult(), RunResult::Passed);
    EXPECT_EQ(game->getDeathCount(), 0);
    EXPECT_GE(game->getCurrentCoinCount(), 30);
}

// A player 150 ms late and a little off still sees each wall coming in time to reach its gap.
TEST_F(AutopilotTest, AWeakerPilotStillFindsEveryGapInTime)
{
    for (const uint32_t seed : { 1u, 2u, 3u }) {
        PilotSkill weak = *PilotSkill::named("weak");
        weak.seed = seed;
        GameLayer* game = fly(barrierWalls(), weak);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(finish(game));
        EXPECT_EQ(game->getRunResult(), RunResult::Passed) << "seed " << seed;
        EXPECT_EQ(game->getDeathCount(), 0) << "seed " << seed;
    }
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

// The first pilot's finger is still down when its run fails and the scene goes; the
// next run's pilot must still be able to fly (back-to-back runs in one process).
TEST_F(AutopilotTest, NextRunFliesAfterARunEndedWithTheFingerDown)
{
    const std::array<int, 5> wall { BARRIER_1, BARRIER_2, BARRIER_3, BARRIER_4, BARRIER_5 };
    GameLayer* first
        = fly(row(20, 8, wall) + row(60, 8, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(finish(first));
    ASSERT_EQ(first->getRunResult(), RunResult::Failed);

    // One barrier in the role's lane: she has to move aside.
    GameLayer* next = fly(row(20, 8, { kNothing, kNothing, BARRIER_1, kNothing, kNothing })
        + row(60, 8, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, first);
    ASSERT_TRUE(finish(next));
    EXPECT_EQ(next->getRunResult(), RunResult::Passed);
    EXPECT_EQ(next->getDeathCount(), 0);
}

// A weaker pilot flies its own line, late and off its aim, and the same line again with the same seed,
// so a simulated player's runs can be repeated.
TEST_F(AutopilotTest, AWeakerPilotFliesItsOwnLineTheSameWayEachTime)
{
    const std::string walls = row(20, 8, { BARRIER_1, BARRIER_2, kNothing, BARRIER_4, BARRIER_5 })
        + row(50, 8, { kNothing, BARRIER_2, BARRIER_3, BARRIER_4, BARRIER_5 })
        + row(80, 8, { kNothing, kNothing, kNothing, kNothing, kNothing });
    const auto trace = [&](PilotSkill skill) {
        std::vector<float> xs;
        GameLayer* game = fly(walls, skill);
        if (!game) return xs;
        harness.runUntil(
            [&] {
                if (game->getRole()) xs.push_back(game->getRole()->getPositionX());
                return game->getRunResult() != RunResult::Running;
            },
            6000);
        return xs;
    };
    const std::vector<float> exact = trace({});
    const PilotSkill weak = *PilotSkill::named("weak");
    const std::vector<float> first = trace(weak);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(trace(weak), first);
    EXPECT_NE(first, exact);
    PilotSkill otherSeed = weak;
    otherSeed.seed = weak.seed + 1;
    EXPECT_NE(trace(otherSeed), first);
}

class AutopilotTrapTest : public AutopilotTest, public testing::WithParamInterface<int> { };

TEST_P(AutopilotTrapTest, GetsOutOfABarrierRowWithStrongEnemiesBesideIt)
{
    // Past a row open only on the left comes a row whose barriers close the left
    // while two strong enemies come down beside them, and two more behind those:
    // she cannot wait on the left, nor slide round the enemies in time; she has to
    // shoot her way under them, with her pets' help, and hold out there.
    RoleManager::sharedRoleManager()->setRoleLevel(ROLE_LADY, GetParam());
    choosePets(PET_ICE, GetParam(), PET_BOMB, GetParam());
    GameLayer* game = fly("20,11,27,40,17,40,27,3,140,1,0,0,0,2,116,1,0,0,0,2,121,1\n"
                          "30,11,40,17,40,17,40,0,0,0,3,104,1,0,0,0,3,114,1,0,0,0\n"
                          "56,11,7,6,4,5,5\n"
                          "84,11,4,3,17,17,7,0,0,0,0,0,0,3,110,1,3,111,1,0,0,0\n"
                          "96,11,40,40,17,27,40,0,0,0,0,0,0,3,106,1,3,134,1,0,0,0\n");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(finish(game));
    EXPECT_EQ(game->getRunResult(), RunResult::Passed);
    EXPECT_EQ(game->getDeathCount(), 0);
}

// Role and pet levels.
INSTANTIATE_TEST_SUITE_P(Levels, AutopilotTrapTest, testing::Values(35, 40, 60));

} // namespace
