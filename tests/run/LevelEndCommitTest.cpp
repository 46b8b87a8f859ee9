// The level end's results land in one write: a process killed at any step of that
// write leaves the save as it was before the end or as it is after it, never between.

#include "tests/run/RunFixture.h"

#include "content/LevelManager.h"
#include "tests/support/KillAtEachWrite.h"

namespace {

class LevelEndCommit : public RunTest, public testing::WithParamInterface<RunResult> {
protected:
    // Brings the run to its last frames before the end.
    void approachTheEnd(GameLayer& game)
    {
        if (GetParam() == RunResult::Passed) {
            game.getRole()->setInvincible(true);
            harness.runUntil([&] { return game.getCurrentDistance() >= 150; }, 600);
        } else {
            placeItem(game.getRole()->getPosition(), BARRIER_1); // no coins for a relive
            harness.runFrames(1);
        }
    }
};

TEST_P(LevelEndCommit, KillAtAnyWriteStepLeavesTheOldOrTheNewSave)
{
    LevelManager::sharedLevelManager()->setAvailableLevel(3);
    writeLevel(3,
        row(20, 10, { ENEMY_NORMAL_1, ENEMY_NORMAL_1, kNothing, ENEMY_NORMAL_1, ENEMY_NORMAL_1 })
            + row(100, 10, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    GameLayer* game = startRun(3);
    ASSERT_NE(game, nullptr);
    moveRole(kRolePoint);
    placeItem(kRolePoint, ITEM_COIN_BIG);
    placeEnemy({ 320, 400 }, ENEMY_NORMAL_3, 1);
    harness.runFrames(30);
    ASSERT_GT(game->getKillCount(), 0);
    ASSERT_GT(game->getCurrentCoinCount(), 0);
    approachTheEnd(*game);
    ASSERT_EQ(game->getRunResult(), RunResult::Running);

    const sk::test::KilledWrites writes = sk::test::killAtEachWriteStep(harness.dataDir(), [&] {
        harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 600);
        return game->getRunResult() == GetParam();
    });
    // One write of the save and one of its backup: six steps each, the fifth the rename.
    sk::test::expectOldOrNewSave(writes, 5, 7);
    EXPECT_LE(writes.killed.size(), 12u) << "more than one write";
}

INSTANTIATE_TEST_SUITE_P(Ends, LevelEndCommit, testing::Values(RunResult::Passed, RunResult::Failed),
    [](const auto& info) { return info.param == RunResult::Passed ? "passed" : "failed"; });

} // namespace
