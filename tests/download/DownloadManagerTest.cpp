// The level-pack download end to end: a real content server on 127.0.0.1, real zip archives,
// the real save store in a scratch data directory, reports drained from the game-thread queue.
#include "online/DownloadManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/OnlineSettings.h"
#include "tests/download/LevelPackFixture.h"
#include "tests/download/SmallDisk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;
using sk::test::existsAsAnything;
using sk::test::LevelPackTest;
using sk::test::Served;
using sk::test::ZipEntry;

TEST_F(LevelPackTest, FirstStartPutsThePackFoldersFirstAndFallsThroughToTheInstalledAssets)
{
    scratch.writeFile("assets/title.txt", "installed");

    // This first call to `manager()` builds the shared manager. It has to come before the search
    // paths are read, because the pack folders are expected in front even though no pack is
    // installed.
    EXPECT_FALSE(manager().isDownloaded());
    const std::vector<std::string> front(
        sk::FileUtils::shared().searchPaths().begin(), sk::FileUtils::shared().searchPaths().begin() + 2);
    EXPECT_EQ(front,
        (std::vector<std::string> { scratch.path("data/download/en"), scratch.path("data/download") }));
    // Neither pack folder holds title.txt, so the lookup passes both and ends at the installed
    // copy.
    EXPECT_EQ(sk::FileUtils::shared().fullPathForFilename("title.txt"), scratch.path("assets/title.txt"));
}

TEST_F(LevelPackTest, SuccessReplacesTheStorageDirectoryWithTheArchiveAndStoresTheFlag)
{
    scratch.writeFile("assets/title.txt", "installed");
    scratch.writeFile("assets/only-installed.txt", "installed");
    // Besides being the leftover to clear, this file brings the storage directory into being,
    // which the link made below needs.
    scratch.writeFile("data/download/stale.txt", "from an earlier pack");
    // Clearing the storage directory removes a link inside it, never what it points at.
    scratch.writeFile("outside/keep.txt", "not the pack's");
    fs::create_directory_symlink(scratch.path("outside"), storage("outside-link"));
    // title.txt is packed twice, under en/ and at the root, to show later which one a lookup
    // prefers. Names ending in a slash are folders, one of them empty.
    server.serve({ zip({
        { "en/" },
        { "en/title.txt", "pack en" },
        { "title.txt", "pack root" },
        { "config/level_31.csv", "1,2,3\n" },
        { "maps/second/deep/map.json", "{}" },
        { "empty/nested/" },
    }) });

    // `downloadAndWait()` would drain at once, so the steps are written out here to look at the
    // state before the first drain. Setting `started` makes `TearDown` wait for the download if
    // the test stops early.
    manager().setDelegate(&recorder);
    manager().download();
    started = true;
    EXPECT_TRUE(manager().getIsDownloading());
    // The worker's reports wait in the queue until the game thread drains it.
    ASSERT_TRUE(sk::test::waitUntil([this] { return !queue.empty(); }));
    // Reports are already queued, yet the listener has heard none, so delivery happens in the
    // drain and not on the worker's thread.
    EXPECT_TRUE(recorder.heardNothing());
    ASSERT_TRUE(drainUntil([this] { return recorder.ended(); }));

    EXPECT_EQ(recorder.successes, 1);
    EXPECT_TRUE(recorder.errors.empty());
    for (std::thread::id thread : recorder.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(sk::test::readText(storage("en/title.txt")), "pack en");
    EXPECT_EQ(sk::test::readText(storage("config/level_31.csv")), "1,2,3\n");
    EXPECT_EQ(sk::test::readText(storage("maps/second/deep/map.json")), "{}");
    EXPECT_TRUE(fs::is_directory(storage("empty/nested")));
    EXPECT_FALSE(existsAsAnything(storage("stale.txt")));
    EXPECT_FALSE(existsAsAnything(storage("outside-link")));
    EXPECT_EQ(sk::test::readText(scratch.path("outside/keep.txt")), "not the pack's");
    // The temporary archive and the unpacking folder lie beside the storage directory, not in it,
    // so replacing that directory would not remove them.
    EXPECT_FALSE(existsAsAnything(scratch.path("data/download-update-temp-package.zip")));
    EXPECT_FALSE(existsAsAnything(scratch.path("data/download-new")));

    auto& files = sk::FileUtils::shared();
    // Both pack copies exist and the one under en/ wins. The level file is found at the pack's
    // root, and a file the pack lacks still comes from the installed assets.
    EXPECT_EQ(files.fullPathForFilename("title.txt"), storage("en/title.txt"));
    EXPECT_EQ(files.fullPathForFilename("config/level_31.csv"), storage("config/level_31.csv"));
    EXPECT_EQ(files.fullPathForFilename("only-installed.txt"), scratch.path("assets/only-installed.txt"));

    EXPECT_FALSE(manager().getIsDownloading());
    EXPECT_TRUE(manager().isDownloaded());
    const std::string packageUrl = OnlineSettings::packageUrl();
    EXPECT_TRUE(sk::UserDefault::shared().hasKey("current-version-code" + packageUrl));
    // The fallback "unset" would come back for a missing key, so this also shows that the key was
    // written.
    EXPECT_EQ(sk::UserDefault::shared().getStringForKey("downloaded-version-code" + packageUrl, "unset"), "");
    // `storedFlag()` purges the stores before reading, so the flag has to come from the saved file
    // and not from memory.
    EXPECT_TRUE(storedFlag());
    // Dropping the shared manager makes the next line build a new one, as a restart would. It must
    // find the pack from what is on disk.
    manager().purgeDownloadManager();
    EXPECT_TRUE(manager().isDownloaded());
}

struct FailureCase {
    const char* name;
    // Runs before the test first calls `manager()`, so it may change the content address or put
    // obstacles on the disk as well as choose the answer.
    std::function<Served(LevelPackTest&)> serve;
    // The number behind the reported `ErrorCode`. In these cases 0 is a temporary file that cannot
    // be created, 1 a failed transfer and 3 an archive that cannot be unpacked or installed.
    int error;
    // Paths (relative to the scratch root) that must not exist afterwards.
    std::vector<std::string> absent = {};
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of `FailureCase`.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.name;
}

class LevelPackFailure : public LevelPackTest, public testing::WithParamInterface<FailureCase> { };

TEST_P(LevelPackFailure, ReportsTheErrorOnceAndLeavesThePackNotInstalled)
{
    const FailureCase& failure = GetParam();
    server.serve(failure.serve(*this));

    downloadAndWait();

    // Comparing the whole list also catches a second report of the same failure.
    EXPECT_EQ(recorder.errors, std::vector<int> { failure.error });
    EXPECT_EQ(recorder.successes, 0);
    EXPECT_FALSE(manager().isDownloaded());
    EXPECT_FALSE(manager().getIsDownloading());
    EXPECT_FALSE(storedFlag());
    for (const std::string& path : failure.absent)
        EXPECT_FALSE(existsAsAnything(scratch.path(path))) << path;
}

const std::string kPayload(20000, 'p');

INSTANTIATE_TEST_SUITE_P(Download, LevelPackFailure,
    testing::Values(FailureCase { "unreachable",
                        [](LevelPackTest& t) {
                            // The manager is built on first use with the address set at that time,
                            // which is why this must happen before the download is asked for.
                            OnlineSettings::setContentUrl(t.refusing.url());
                            return Served {};
                        },
                        1 },
        FailureCase { "temporary_file_blocked",
            [](LevelPackTest& t) {
                // Writing a file below the archive's own path turns that path into a folder, so
                // the temporary file cannot be opened.
                t.scratch.writeFile(
                    "data/download-update-temp-package.zip/x", "a folder where the file belongs");
                return Served { t.zip({ { "a.txt", "a" } }) };
            },
            0 },
        FailureCase { "no_storage_directory",
            [](LevelPackTest& t) {
                // The archive is good and arrives whole; the failure comes from the plain file
                // that occupies the storage directory's name. The unpacking folder must be cleaned
                // up all the same.
                t.scratch.writeFile("data/download", "a file where the directory belongs");
                return Served { t.zip({ { "a.txt", "a" } }) };
            },
            3, { "data/download-new" } },
        FailureCase { "not_found", [](LevelPackTest&) { return Served { .status = 404 }; }, 1 },
        FailureCase { "stalled",
            [](LevelPackTest& t) {
                // `stallAfter` is 0, so the headers arrive but no byte of the body. The fixture's
                // one-second stall limit ends the transfer long before the server's own 30-second
                // hold.
                return Served { .body = t.zip({ { "a.txt", kPayload } }), .stall = true };
            },
            1 },
        FailureCase { "not_a_zip", [](LevelPackTest&) { return Served { .body = "not a zip archive" }; }, 3 },
        FailureCase { "parent_step",
            [](LevelPackTest& t) {
                // The good entry comes first, so unpacking may already have begun when the bad
                // name turns up. From data/download or data/download-new, "../evil.txt" leads to
                // data/evil.txt.
                return Served { t.zip({ { "ok.txt", "ok" }, { "../evil.txt", "x" } }) };
            },
            3, { "data/evil.txt" } },
        FailureCase { "inner_parent_step",
            [](LevelPackTest& t) {
                // The name starts harmlessly, but its two upward steps undo en/ and then leave the
                // pack: it resolves to data/evil/x.txt. Looking at the start of a name alone would
                // miss it.
                return Served { t.zip({ { "en/../../evil/x.txt", "x" } }) };
            },
            3, { "data/evil", "data/download/en" } },
        FailureCase { "absolute",
            [](LevelPackTest& t) {
                // Nothing else creates the outside folder in this case, so its absence shows that
                // the absolute name was not followed.
                return Served { t.zip({ { t.scratch.path("outside/abs.txt"), "x" } }) };
            },
            3, { "outside", "data/download/outside" } },
        FailureCase { "symbolic_link",
            [](LevelPackTest& t) {
                // The first entry is a link whose content is its target, and the second would be
                // written through it. If the link were created, x.txt would land in the outside
                // folder.
                return Served { t.zip(
                    { { "link", t.scratch.path("outside"), S_IFLNK | 0777 }, { "link/x.txt", "x" } }) };
            },
            3, { "data/download/link", "outside" } },
        FailureCase { "damaged_entry",
            [](LevelPackTest& t) {
                // Stored without compression, the text stands literally in the archive and can be
                // found. Changing one byte keeps the size but no longer fits the recorded
                // checksum.
                std::string bytes = t.zip({ { "level.csv", "0123456789abcdef" } }, false);
                bytes[bytes.find("0123456789abcdef")] = 'X';
                return Served { bytes };
            },
            3 },
        FailureCase { "name_too_long",
            [](LevelPackTest& t) {
                // Common file systems allow 255 bytes for one name, so 600 letters cannot be
                // created even though the path stays inside the pack.
                return Served { t.zip({ { std::string(600, 'n'), "x" } }) };
            },
            3 }),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(LevelPackTest, AfterAnErrorANewDownloadIsAccepted)
{
    server.serve({ .status = 404 });
    downloadAndWait();
    ASSERT_EQ(recorder.errors, std::vector<int> { 1 });

    server.serve({ zip({ { "title.txt", "pack" } }) });
    // `ended()` stays true while the old error is recorded, so without this reset the next wait
    // would return before the new download has finished.
    recorder = {};
    downloadAndWait();
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_TRUE(manager().isDownloaded());
    EXPECT_EQ(sk::test::readText(storage("title.txt")), "pack");
}

TEST_F(LevelPackTest, ADownloadThatCannotStartLeavesItNotRunningAndMayBeRetried)
{
    server.serve({ zip({ { "title.txt", "pack" } }) });
    manager().setDelegate(&recorder);
    // The queue is taken away after the manager exists and before the download is asked for. With
    // nowhere to report to, the start is refused before any request reaches the server.
    DownloadManager::setReportQueue(nullptr);
    manager().download();
    EXPECT_FALSE(manager().getIsDownloading());
    EXPECT_EQ(server.requests(), 0);

    DownloadManager::setReportQueue(&queue);
    downloadAndWait();
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_TRUE(manager().isDownloaded());
    EXPECT_EQ(sk::test::readText(storage("title.txt")), "pack");
}

// The archive is small enough to wait in the file's buffer, so the failed write shows only
// when the file is closed.
TEST_F(LevelPackTest, AFailedCloseOfTheTemporaryFileFailsTheDownload)
{
    sk::test::SmallDisk disk(scratch.path("data"));
    server.serve({ zip({ { "title.txt", "pack" } }) });
    // The manager is built while there is still room, so that the download is what meets the full
    // disk.
    manager();
    disk.fill();
    downloadAndWait();

    // The temporary file could still be opened, so this is reported as a failed transfer (1) and
    // not as a file that could not be created (0).
    EXPECT_EQ(recorder.errors, std::vector<int> { 1 });
    EXPECT_FALSE(manager().isDownloaded());
    EXPECT_FALSE(manager().getIsDownloading());
    EXPECT_FALSE(existsAsAnything(scratch.path("data/download-update-temp-package.zip")));
    EXPECT_FALSE(existsAsAnything(scratch.path("data/download-new")));
}

TEST_F(LevelPackTest, ProgressIsWholePercentsThatAlwaysChangeAndEndAtOneHundred)
{
    // A fixed seed gives the same bytes on each run. Stored uncompressed, the 300000 bytes need at
    // least 74 blocks of 4096, enough for many different percents.
    std::mt19937 random(7);
    std::string noise(300000, '\0');
    for (char& c : noise)
        c = char(random());
    server.serve({ zip({ { "big.bin", noise } }, false) });

    downloadAndWait();

    ASSERT_EQ(recorder.successes, 1);
    // This has to stop the test on failure: `back()` and `front()` below must not be called on an
    // empty list.
    ASSERT_GT(recorder.progress.size(), 1u);
    EXPECT_EQ(recorder.progress.back(), 100);
    EXPECT_GE(recorder.progress.front(), 0);
    // Strictly rising numbers from 0 or more up to 100 also rule out repeats, so there can be at
    // most 101 reports.
    for (size_t i = 1; i < recorder.progress.size(); ++i)
        EXPECT_LT(recorder.progress[i - 1], recorder.progress[i]) << "report " << i;
}

TEST_F(LevelPackTest, TheDefaultContentUrlIsTheBundledPackAndWorksOffline)
{
    // `SetUp` pointed the address at the test server. Removing that override must come before the
    // first `manager()` call, which builds the manager with the address in force.
    OnlineSettings::setOverride(OnlineSettings::Setting::ContentUrl, std::nullopt);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(OnlineSettings::packageUrl().rfind("file://", 0), 0u);

    downloadAndWait();

    EXPECT_EQ(recorder.successes, 1);
    // The variable is optional. Without it the test still requires an installed manifest.txt that
    // is not empty; with it the content must equal the source file.
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    const std::string expected = source ? sk::test::readText(std::string(source) + "/pack/manifest.txt") : "";
    EXPECT_FALSE(sk::test::readText(storage("manifest.txt")).empty());
    if (source) {
        EXPECT_EQ(sk::test::readText(storage("manifest.txt")), expected);
    }
}

} // namespace
