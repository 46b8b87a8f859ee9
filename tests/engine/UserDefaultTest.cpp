/*
 * Checks a key-value store that is kept in an XML file: what survives a reload, what happens to
 * damaged files, and when a flush really writes. Most tests save through one instance and read
 * through a new one, so the values have to come from disk. Beside the main file they follow its
 * ".tmp", ".bak" and ".bad" neighbours, which carry a save in progress, the last good copy and the
 * damaged versions set aside. A write probe counts the files opened, and a forked child is killed
 * in the middle of a save.
 */
#include "engine/io/UserDefault.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using sk::test::LogCapture;
using sk::test::readText;
using sk::test::ScratchDir;
using Entries = std::map<std::string, std::string>;

class UserDefaultFile : public testing::Test {
protected:
    std::string file() const { return dir.path("UserDefault.xml"); }
    // Uses an instance of its own that is gone on return, so callers start from the files alone. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void save(const Entries& entries) const
    {
        sk::UserDefault store(file());
        for (const auto& [key, value] : entries)
            store.setStringForKey(key, value);
        ASSERT_TRUE(store.flush());
    }

    ScratchDir dir;
};

TEST_F(UserDefaultFile, RoundTripsAnyBytesThroughANewInstance)
{
    // The entries hold XML special characters, text that already looks like an entity and must not
    // be decoded twice, blanks and line breaks that a parser might normalise, and bytes that are
    // not valid UTF-8. The length 8 is needed because the string would otherwise end at its nul
    // byte.
    const Entries entries = {
        { "plain", "QUJD" },
        { "", "empty key" },
        { "empty value", "" },
        { "a&b<c>\"'", "x=\"1\" & <y/> ]]>" },
        { "&#65;&amp;", "&lt;" },
        { "  spaces  ", "   " },
        { "line\nbreak\r\n\ttab", std::string("nul\0byte", 8) },
        { "\xff\xfe\x01", "\xc3\xbc utf-8" },
    };
    save(entries);
    EXPECT_FALSE(fs::exists(file() + ".tmp"));

    const sk::UserDefault reloaded(file());
    EXPECT_TRUE(reloaded.isXMLFileExist());
    EXPECT_EQ(reloaded.entries(), entries);
    EXPECT_EQ(reloaded.getStringForKey("missing", "fallback"), "fallback");
}

TEST_F(UserDefaultFile, BoolsAndRemovalPersist)
{
    {
        sk::UserDefault store(file());
        store.setBoolForKey("icon@2x", true);
        store.setBoolForKey("off", false);
        store.setStringForKey("word", "yes");
        store.setStringForKey("gone", "x");
        store.removeKey("gone");
        ASSERT_TRUE(store.flush());
    }
    const sk::UserDefault store(file());
    EXPECT_TRUE(store.getBoolForKey("icon@2x"));
    EXPECT_EQ(store.getStringForKey("icon@2x"), "true");
    // The default is the opposite of the stored value, so false can only come from the file.
    EXPECT_FALSE(store.getBoolForKey("off", true));
    EXPECT_TRUE(store.getBoolForKey("word", true)) << "text other than true/false reads as the default";
    EXPECT_FALSE(store.getBoolForKey("absent"));
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(UserDefaultFile, MissingFileStartsEmptyWithoutNoise)
{
    LogCapture log;
    const sk::UserDefault store(file());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.isXMLFileExist());
    EXPECT_TRUE(log.lines().empty());
}

// Kinds of damage: no XML at all, an empty file, a root left open, an entry without a value,
// key-hex with characters that are not hex digits, key-hex with an odd number of digits, and
// another root element.
const char* const kDamagedTexts[] = {
    "garbage",
    "",
    "<UserDefault><entry key=\"a\" value=\"b\"/>",
    "<UserDefault><entry key=\"a\"/></UserDefault>",
    "<UserDefault><entry key-hex=\"zz\" value=\"b\"/></UserDefault>",
    "<UserDefault><entry key-hex=\"abc\" value=\"b\"/></UserDefault>",
    "<Elsewhere><entry key=\"a\" value=\"b\"/></Elsewhere>",
};

TEST(UserDefaultDamage, WithoutBackupTheFileIsMovedAsideAndTheStoreStartsEmpty)
{
    for (const char* text : kDamagedTexts) {
        SCOPED_TRACE(text);
        // A new directory for each text, so there is no backup to restore from and the name ".bad"
        // is still free.
        ScratchDir dir;
        const std::string file = dir.writeFile("UserDefault.xml", text);
        LogCapture log;
        sk::UserDefault store(file);
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(readText(file + ".bad"), text);

        // After the damaged file has been moved away the store is usable as normal, and a flush
        // creates the file again.
        store.setStringForKey("fresh", "1");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(sk::UserDefault(file).getStringForKey("fresh"), "1");
    }
}

TEST_F(UserDefaultFile, DamagedFileIsRestoredFromTheBackupAndKept)
{
    save({ { "coins", "MTAw" }, { "kills", "Nw==" } });
    // The main file and its backup hold the same bytes after a save, which is what later lets the
    // restored file be compared with this text.
    const std::string good = readText(file());
    EXPECT_EQ(readText(file() + ".bak"), good) << "the backup follows every commit";
    for (const char* text : kDamagedTexts) {
        SCOPED_TRACE(text);
        // Only the main file is overwritten; the backup from save() stays and serves all the
        // rounds.
        dir.writeFile("UserDefault.xml", text);
        LogCapture log;
        const sk::UserDefault store(file());
        EXPECT_EQ(store.entries(), (Entries { { "coins", "MTAw" }, { "kills", "Nw==" } }));
        // Restoring writes the main file at once, so the loaded entries do not count as changes
        // waiting for a flush.
        EXPECT_FALSE(store.hasUnsavedChanges());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(readText(file()), good) << "the main file is whole again at once";
    }
    // Every damaged version is still there, none overwritten.
    EXPECT_EQ(readText(file() + ".bad"), kDamagedTexts[0]);
    // The first damaged file takes the plain name ".bad", the later ones add a number: seven texts
    // end at ".bad.6".
    EXPECT_EQ(readText(file() + ".bad.1"), kDamagedTexts[1]);
    EXPECT_EQ(readText(file() + ".bad.6"), kDamagedTexts[6]);
}

TEST_F(UserDefaultFile, BothGenerationsDamagedStartsEmptyAndKeepsEveryFile)
{
    // The second round finds ".bad" and ".bak.bad" taken, so both files have to move to the
    // numbered names.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        dir.writeFile("UserDefault.xml", "main " + std::to_string(round));
        dir.writeFile("UserDefault.xml.bak", "backup " + std::to_string(round));
        LogCapture log;
        const sk::UserDefault store(file());
        EXPECT_TRUE(store.entries().empty());
        // Two files are set aside, but only one line is logged.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_FALSE(fs::exists(file() + ".bak"));
    }
    EXPECT_EQ(readText(file() + ".bad"), "main 0");
    EXPECT_EQ(readText(file() + ".bad.1"), "main 1");
    EXPECT_EQ(readText(file() + ".bak.bad"), "backup 0");
    EXPECT_EQ(readText(file() + ".bak.bad.1"), "backup 1");
}

TEST_F(UserDefaultFile, StaleTemporaryOfAnyKindGivesWayAndALinkedFileStaysUntouched)
{
    const std::string victim = dir.writeFile("elsewhere/victim.txt", "do not touch");
    const std::string temp = file() + ".tmp";
    // Each plant leaves something different under the temporary name that the next flush needs for
    // itself.
    const struct {
        const char* kind;
        std::function<void()> plant;
    } stale[] = {
        { "file", [&] { dir.writeFile("UserDefault.xml.tmp", "half a save"); } },
        { "link to a file", [&] { fs::create_symlink(victim, temp); } },
        { "dangling link", [&] { fs::create_symlink(dir.path("nowhere/x"), temp); } },
        { "directory", [&] { dir.writeFile("UserDefault.xml.tmp/inner/file", "x"); } },
        { "link to a directory", [&] { fs::create_directory_symlink(dir.path("elsewhere"), temp); } },
    };
    int round = 0;
    for (const auto& s : stale) {
        SCOPED_TRACE(s.kind);
        s.plant();
        sk::UserDefault store(file());
        store.setStringForKey("round", std::to_string(++round));
        EXPECT_TRUE(store.flush());
        // symlink_status looks at the link itself. Following it would report a dangling link as
        // absent and hide that it was left behind.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        EXPECT_EQ(sk::UserDefault(file()).getStringForKey("round"), std::to_string(round));
        EXPECT_EQ(readText(victim), "do not touch");
        // Had the save been written through the planted link and then renamed, the main file would
        // now be that link.
        EXPECT_FALSE(fs::is_symlink(file()));
    }
    // Nothing may be created at the place the dangling link pointed to.
    EXPECT_FALSE(fs::exists(dir.path("nowhere")));
}

// Counts the temporary files opened, i.e. the files written.
int opened = 0;
// Other steps of a write are ignored, so each file written counts once.
void countOpens(const char* step)
{
    if (std::string_view(step) == "open") ++opened;
}

TEST_F(UserDefaultFile, BatchesWriteOnceAtTheEndAndUnchangedValuesNotAtAll)
{
    sk::UserDefault store(file());
    // The probe is set through a free function and not on this store, so it has to be removed
    // again at the end of the test.
    sk::setAtomicWriteProbe(countOpens);
    opened = 0;
    {
        // While the outer batch lives, neither the end of an inner batch nor a flush writes.
        // flush() still returns true, which then means accepted and not yet on disk.
        sk::UserDefault::Batch outer(store);
        for (int i = 0; i < 50; ++i) {
            sk::UserDefault::Batch inner(store);
            store.setStringForKey("coins", std::to_string(i));
            EXPECT_TRUE(store.flush());
        }
        store.setStringForKey("kills", "7");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(fs::exists(file()));
    }
    EXPECT_EQ(opened, 2) << "the save and its backup, once";
    EXPECT_EQ(sk::UserDefault(file()).entries(), (Entries { { "coins", "49" }, { "kills", "7" } }));

    opened = 0;
    // Of these three calls only the new key "flag" changes something, even though false is also
    // what a missing key reads as. Setting 49 again and removing an absent key do not.
    store.setStringForKey("coins", "49");
    store.setBoolForKey("flag", false);
    store.removeKey("absent");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(opened, 2) << "a new key is a change";
    opened = 0;
    store.setStringForKey("coins", "49");
    store.setBoolForKey("flag", false);
    {
        // A batch without changes must not cause a write when it ends.
        sk::UserDefault::Batch nothing(store);
    }
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(opened, 0) << "nothing changed, nothing written";
    // Without this, later writes in the same process would still call countOpens.
    sk::setAtomicWriteProbe(nullptr);
}

// A child process crashes (file size limit, SIGXFSZ) part-way through writing
// the temp file: the previous contents must survive and load.
TEST_F(UserDefaultFile, CrashWhileWritingKeepsThePreviousFile)
{
    save({ { "coins", "MTAw" } });
    const std::string before = readText(file());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No core file is wanted from the planned crash, and files may grow to 64 bytes, far less
        // than the hundred entries need.
        const rlimit noCore = { 0, 0 }, small = { 64, 64 };
        setrlimit(RLIMIT_CORE, &noCore);
        // The default action kills the process. If the signal were ignored, the write would only
        // return an error and the child would not crash.
        std::signal(SIGXFSZ, SIG_DFL);
        sk::UserDefault store(file());
        for (int i = 0; i < 100; ++i)
            store.setStringForKey("key" + std::to_string(i), "value");
        // Set last, after the store has loaded and filled its memory, so the limit is met in the
        // flush.
        setrlimit(RLIMIT_FSIZE, &small);
        store.flush();
        // Reached only if the signal did not come; the parent then sees a normal exit and fails.
        // _exit also skips the fixture's destructors and the test runner's own exit work in the
        // child.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;

    EXPECT_TRUE(fs::exists(file() + ".tmp")) << "the torn temp file is left behind";
    EXPECT_EQ(readText(file()), before);
    sk::UserDefault store(file());
    EXPECT_EQ(store.entries(), (Entries { { "coins", "MTAw" } }));

    // The torn temporary file must not block the next save, which replaces it and leaves none
    // behind.
    store.setStringForKey("coins", "MjAw");
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
    EXPECT_EQ(sk::UserDefault(file()).getStringForKey("coins"), "MjAw");
}

TEST_F(UserDefaultFile, FailedFlushReportsFalseAndKeepsMemory)
{
    // Gives two paths that cannot be opened for writing: one treats a plain file as a directory,
    // the other names a directory that does not exist.
    dir.writeFile("plainfile", "not a directory");
    for (const char* where : { "plainfile/UserDefault.xml", "missing/UserDefault.xml" }) {
        SCOPED_TRACE(where);
        LogCapture log;
        sk::UserDefault store(dir.path(where));
        store.setStringForKey("coins", "MTAw");
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(store.getStringForKey("coins"), "MTAw");
        // The change stays marked as unsaved, so a later flush can try again.
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
}

TEST(UserDefaultShared, LivesInTheWritableDirectory)
{
    ScratchDir dir;
    sk::FileUtils::shared().setWritablePath(dir.path());
    // The shared instance may already exist with another path, so it is dropped after the path is
    // set and built anew on the next call.
    sk::UserDefault::purge();
    EXPECT_EQ(sk::UserDefault::shared().getXMLFilePath(), dir.path("UserDefault.xml"));
    sk::UserDefault::shared().setStringForKey("game_start", "[]");
    EXPECT_TRUE(sk::UserDefault::shared().hasUnsavedChanges());
    ASSERT_TRUE(sk::UserDefault::shared().flush());
    EXPECT_FALSE(sk::UserDefault::shared().hasUnsavedChanges());
    // Drops the values in memory; the next read has to load the file.
    sk::UserDefault::purge();
    EXPECT_EQ(sk::UserDefault::shared().getStringForKey("game_start"), "[]");
    // Later tests must not get instances that still point into this scratch directory.
    sk::UserDefault::purge();
    sk::FileUtils::purge();
}

} // namespace
