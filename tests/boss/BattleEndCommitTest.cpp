// A boss battle's end and the endless run's end save in one commit: a kill at any
// write step leaves the save as before the end or as after it, never a mix.

#include "game/run/GameEndlessLayer.h"
#include "persistence/GameManager.h"
#include "tests/boss/BossFixture.h"
#include "tests/support/KillAtEachWrite.h"

namespace {

TEST_F(BossTest, ALostBattleSavesWholeUnderAKillAtAnyWriteStep)
{
    GameManager::sharedGameManager()->setCoinCount(0); // no relive: the failure follows
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    fight->setItemBarrier(ITEM_COIN_BIG, fight->getRole()->getPosition());
    harness.runFrames(2);
    ASSERT_GT(fight->getCurrentCoinCount(), 0);
    moveRole(fight->getBoss()->getPosition());
    ASSERT_TRUE(harness.runUntil([&] { return !fight->getRole()->isActive(); }, 5));

    const auto writes = sk::test::killAtEachWriteStep(harness.dataDir(), [&] {
        return harness.runUntil([&] { return shownRun()->getRunResult() == RunResult::Failed; }, 120);
    });
    sk::test::expectOldOrNewSave(writes, 5, 1);
}

} // namespace
