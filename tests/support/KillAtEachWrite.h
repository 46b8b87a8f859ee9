#pragma once
// Crash tests of a save commit: the test's next steps run in a child process that is
// killed (SIGKILL) just before the Nth step of the file writes, for N = 1, 2, ...
// until a child gets to the end unkilled. The save files of the data directory are put
// back between rounds and after the last one, so the parent stays where it was.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sk::test {

using SaveEntries = std::map<std::string, std::string>;

struct KilledWrites {
    SaveEntries before; // the save as the parent left it
    std::vector<SaveEntries> killed; // as a new launch finds it after a kill at step 1, 2, ...
    SaveEntries after; // after the child that was not killed
    bool finished = false; // a child got to the end, and `playOn` said it was the expected end
};

// `playOn` runs in each child and returns whether it reached the expected end.
KilledWrites killAtEachWriteStep(const std::string& dataDir, const std::function<bool()>& playOn);

// Every killed save is `before` or `after`, never a mix; `after` differs from `before`.
// Also expects at least `minOld` kills before and `minNew` after the commit took effect.
void expectOldOrNewSave(const KilledWrites& writes, int minOld, int minNew);

} // namespace sk::test
