// The level end's results land in one write: a process killed at any step of that
// write leaves the save as it was before the end or as it is after it, never between.

#include "tests/run/RunFixture.h"

#include "content/LevelManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/UserDefault.h"
#include "persistence/GameManager.h"
#include "tests/support/ScratchDir.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;

constexpr int kNothing = 40;
const sk::Vec2 kRolePoint { 320, 170 };

int killAtStep = 0;
int stepsTaken = 0;

void killAtChosenStep(const char*)
{
    if (++stepsTaken == killAtStep) ::kill(::getpid(), SIGKILL);
}

// The save files of a data directory, byte for byte, to put back between rounds.
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename().string().starts_with("UserDefault"))
            files[entry.path().string()] = sk::test::readText(entry.path().string());
    return files;
}

void restore(const std::string& dir, const std::map<std::string, std::string>& files)
{
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("UserDefault")) fs::remove_all(entry.path());
    for (const auto& [path, bytes] : files)
        std::ofstream(path, std::ios::binary) << bytes;
}

struct LevelEnd {
    const char* name;
    RunResult result;
};

class LevelEndCommit : public RunTest, public testing::WithParamInterface<LevelEnd> {
protected:
    // Brings the run to its last frames before the end.
    void approachTheEnd(GameLayer& game)
    {
        if (GetParam().result == RunResult::Passed) {
            game.getRole()->setInvincible(true);
            harness.runUntil([&] { return game.getCurrentDistance() >= 150; }, 600);
        } else {
            placeItem(game.getRole()->getPosition(), BARRIER_1); // no coins for a relive
            harness.runFrames(1);
        }
    }
    std::string saveFile() const { return harness.dataDir() + "/UserDefault.xml"; }
    // A child plays on from here until the run ends, killed at write step `step`
    // (0: never). What the save holds afterwards, or nothing when the child was not killed.
    std::optional<Entries> playOnKilledAt(int step, GameLayer& game)
    {
        const pid_t child = fork();
        if (child == 0) {
            killAtStep = step;
            stepsTaken = 0;
            sk::setAtomicWriteProbe(killAtChosenStep);
            harness.runUntil([&] { return game.getRunResult() != RunResult::Running; }, 600);
            _exit(game.getRunResult() == GetParam().result ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
        const Entries saved = sk::UserDefault(saveFile()).entries();
        if (!killed) finalSave = saved;
        return killed ? std::optional(saved) : std::nullopt;
    }

    Entries finalSave;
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

    const auto before = snapshot(harness.dataDir());
    const Entries oldSave = sk::UserDefault(saveFile()).entries();
    std::vector<Entries> killedSaves;
    int step = 1;
    for (; step < 200; ++step) {
        restore(harness.dataDir(), before);
        std::optional<Entries> saved = playOnKilledAt(step, *game);
        if (!saved) break;
        killedSaves.push_back(std::move(*saved));
    }
    ASSERT_FALSE(finalSave.empty()) << "the run never ended";
    EXPECT_NE(finalSave, oldSave);
    int oldCount = 0, newCount = 0;
    for (size_t i = 0; i < killedSaves.size(); ++i) {
        SCOPED_TRACE("killed at step " + std::to_string(i + 1));
        EXPECT_TRUE(killedSaves[i] == oldSave || killedSaves[i] == finalSave) << "a partial result";
        oldCount += killedSaves[i] == oldSave;
        newCount += killedSaves[i] == finalSave;
    }
    // The commit is one write of the save and one of its backup (7 steps each).
    EXPECT_GE(oldCount, 5);
    EXPECT_GE(newCount, 1);
    restore(harness.dataDir(), before);
    sk::setAtomicWriteProbe(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, LevelEndCommit,
    testing::Values(LevelEnd { "passed", RunResult::Passed }, LevelEnd { "failed", RunResult::Failed }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
