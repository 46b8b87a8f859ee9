/*
 * Finds out what a save looks like after a crash at each step of writing it. Every round forks the
 * test process, so each child starts from the same memory and the same files; a probe in the child
 * counts write steps and kills it at the chosen one. The parent then loads what is left on disk,
 * restores the files and moves on to the next step. expectOldOrNewSave judges the collected
 * results.
 */
#include "tests/support/KillAtEachWrite.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/UserDefault.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sk::test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Bounds the rounds if every child is killed; `finished` then stays false.
constexpr int kMostSteps = 500;
int killAtStep = 0;
int stepsTaken = 0;

void killAtChosenStep(const char*)
{
    // SIGKILL cannot be caught, so no destructor or buffer flush tidies up. With `killAtStep` 3
    // the child dies at the third call, with two steps let through.
    if (++stepsTaken == killAtStep) ::kill(::getpid(), SIGKILL);
}

bool isSaveFile(const fs::path& path)
{
    // Matches by prefix, so files written beside the save under a longer name are covered too.
    return path.filename().string().starts_with("UserDefault");
}

Files snapshot(const std::string& dir)
{
    Files files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && isSaveFile(entry.path()))
            files[entry.path().string()] = readText(entry.path().string());
    return files;
}

void restore(const std::string& dir, const Files& files)
{
    // Clears first, so that files a child added do not leak into the next round.
    for (const auto& entry : fs::directory_iterator(dir))
        if (isSaveFile(entry.path())) fs::remove_all(entry.path());
    for (const auto& [path, bytes] : files)
        std::ofstream(path, std::ios::binary) << bytes;
}

SaveEntries loadSave(const std::string& dir)
{
    return UserDefault(dir + "/UserDefault.xml").entries();
}

} // namespace

KilledWrites killAtEachWriteStep(const std::string& dataDir, const std::function<bool()>& playOn)
{
    const Files files = snapshot(dataDir);
    KilledWrites writes;
    writes.before = loadSave(dataDir);
    // Puts the bytes back in case loading touched them.
    restore(dataDir, files);
    for (int step = 1; step <= kMostSteps; ++step) {
        const pid_t child = fork();
        if (child == 0) {
            killAtStep = step;
            stepsTaken = 0;
            setAtomicWriteProbe(killAtChosenStep);
            // Leaves without running exit handlers or the rest of the tests, which belong to the
            // parent.
            _exit(playOn() ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) break;
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (killed) {
            writes.killed.push_back(loadSave(dataDir));
        } else {
            // Any other ending, such as a different signal or a false `playOn`, also stops the
            // rounds but leaves `finished` false.
            writes.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            writes.after = loadSave(dataDir);
        }
        restore(dataDir, files);
        if (!killed) break;
    }
    return writes;
}

void expectOldOrNewSave(const KilledWrites& writes, int minOld, int minNew)
{
    ASSERT_TRUE(writes.finished) << "no child got to the expected end";
    EXPECT_NE(writes.after, writes.before) << "the end saved nothing";
    int oldCount = 0, newCount = 0;
    for (size_t i = 0; i < writes.killed.size(); ++i) {
        const SaveEntries& save = writes.killed[i];
        EXPECT_TRUE(save == writes.before || save == writes.after)
            << "killed at write step " << i + 1 << ": a partial result";
        oldCount += save == writes.before;
        newCount += save == writes.after;
    }
    // Without these minimums, a run in which no child was killed would pass the loop above
    // unchecked.
    EXPECT_GE(oldCount, minOld);
    EXPECT_GE(newCount, minNew);
}

} // namespace sk::test
