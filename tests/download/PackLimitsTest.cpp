// Hostile and damaged packs against a content server on 127.0.0.1: every refused or cancelled
// download ends without leftovers and leaves the pack installed before it (and its flag) as it
// was; only a pack matching its manifest is installed, also across restarts.
#include "engine/fx/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"
#include "online/PackManifest.h"
#include "online/Sha256.h"
#include "tests/download/LevelPackFixture.h"
#include "tests/download/SmallDisk.h"

#include <chrono>
#include <functional>
#include <random>

namespace {

using sk::test::existsAsAnything;
using sk::test::LevelPackTest;
using sk::test::Served;
using sk::test::SmallDisk;
using sk::test::ZipEntry;
using Limit = OnlineSettings::Limit;

// What `filesInData()` returns when nothing but the small pack is left. The order matters, as that
// list is sorted, and the storage directory itself counts as an entry.
const std::vector<std::string> kOnlyTheOldPack
    = { "download", "download/pack.manifest", "download/title.txt" };

// The brackets balance, so depth is the only thing to object to: `nested(2)` gives "[[]]", and
// `nested(5000)` is 10000 bytes long.
std::string nested(size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

// `entries` with a manifest whose line for `name` is changed by `edit`.
std::vector<ZipEntry> withEditedManifest(
    std::vector<ZipEntry> entries, const std::function<void(PackManifestEntry&)>& edit)
{
    std::vector<PackManifestEntry> listed;
    for (const ZipEntry& e : entries)
        listed.push_back({ e.name, e.content.size(), sha256Hex(e.content) });
    // `edit` is called for each line, so a case that means one file has to look at the entry's
    // name itself.
    for (PackManifestEntry& line : listed)
        edit(line);
    // The manifest is appended after the lines were made, so it does not list itself, and it is
    // the last entry of the result.
    entries.push_back({ kPackManifestName, writePackManifest(listed) });
    return entries;
}

// A stored zip whose entries claim another compression method (12 is bzip2).
std::string withMethod(std::string zip, uint8_t method)
{
    // A zip states the method twice: 8 bytes into each local header and 10 bytes into each central
    // directory record. Both are changed so that they agree. The low byte is enough for methods
    // below 256, and the content must not contain either signature by chance.
    for (const auto& [signature, offset] :
        { std::pair { std::string("PK\3\4"), 8 }, { std::string("PK\1\2"), 10 } })
        for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1))
            zip[at + offset] = char(method);
    return zip;
}

class PackLimitsTest : public LevelPackTest {
public:
    void TearDown() override
    {
        // The overrides outlive a test, so a small limit left behind would make later downloads
        // fail. A limit that a new case overrides must be in this list too.
        for (Limit limit : { Limit::DownloadBytes, Limit::DownloadSeconds, Limit::UnpackedBytes,
                 Limit::UnpackEntries, Limit::UnpackPathDepth, Limit::UnpackRatio })
            OnlineSettings::setLimitOverride(limit, std::nullopt);
        LevelPackTest::TearDown();
    }

    // Unlike `zip()`, this adds no manifest, so a case can leave it out or supply a wrong one.
    std::string rawZip(const std::vector<ZipEntry>& entries, bool compress = true)
    {
        return sk::test::buildZip(scratch.path("built.zip"), entries, compress);
    }

    // A download of a new pack that trickles in a byte every 0.2 s, running once this returns.
    void startSlowDownload()
    {
        // Two entries need at least 174 bytes of zip headers, so at five bytes a second the
        // transfer lasts over half a minute. A byte still comes often enough not to count as a
        // stall.
        server.serve({ .body = zip({ { "title.txt", "new pack" } }), .trickleMs = 200 });
        manager().setDelegate(&recorder);
        manager().download();
        // The first request was the one made by `installSmallPack()`, which must therefore have
        // run exactly once before this. Waiting for the second makes sure that the transfer has
        // reached the server.
        ASSERT_TRUE(sk::test::waitUntil([this] { return server.requests() == 2; }));
    }

    // The time a case took, in the test report (not checked: timing belongs in benchmarks).
    void recordSecondsSince(const char* key, std::chrono::steady_clock::time_point start)
    {
        RecordProperty(key,
            std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    }

    // The old pack, its flag and nothing else is left.
    void expectTheOldPackAlone()
    {
        EXPECT_TRUE(manager().isDownloaded());
        EXPECT_FALSE(manager().getIsDownloading());
        EXPECT_EQ(filesInData(), kOnlyTheOldPack);
        EXPECT_EQ(sk::test::readText(storage("title.txt")), "old pack");
        // Purges and reloads the save stores, so it checks the flag on disk, while
        // `isDownloaded()` above asks the running manager.
        EXPECT_TRUE(storedFlag());
    }
};

struct RefusedCase {
    const char* name;
    // Runs after the old pack is installed, so the limits it lowers apply to the new download and
    // not to that installation.
    std::function<Served(PackLimitsTest&)> serve;
    int error;
};

void PrintTo(const RefusedCase& refused, std::ostream* out)
{
    *out << refused.name;
}

class RefusedPack : public PackLimitsTest, public testing::WithParamInterface<RefusedCase> { };

TEST_P(RefusedPack, FailsCleanlyAndKeepsTheInstalledPack)
{
    // Also clears the recorder, so the errors and successes checked below belong to the refused
    // pack alone.
    installSmallPack();
    server.serve(GetParam().serve(*this));

    const auto start = std::chrono::steady_clock::now();
    downloadAndWait();
    recordSecondsSince("seconds", start);

    EXPECT_EQ(recorder.errors, std::vector<int> { GetParam().error });
    EXPECT_EQ(recorder.successes, 0);
    expectTheOldPackAlone();
}

const std::string kZeros(4u << 20, '\0');

INSTANTIATE_TEST_SUITE_P(Download, RefusedPack,
    testing::Values(RefusedCase { "bomb_over_the_ratio",
                        [](PackLimitsTest& t) {
                            // Four MiB of zeros shrink to a few KiB, so the archive itself is
                            // small and it is the growth on unpacking that gets it refused.
                            return Served { t.zip({ { "zeros.bin", kZeros } }) };
                        },
                        3 },
        RefusedCase { "bomb_over_the_total",
            [](PackLimitsTest& t) {
                // Repeated letters compress so well that the ratio limit would strike first, so it
                // is raised out of the way. Each file's 600000 bytes fit under the 1048576
                // allowed; together they make 1200000 and do not.
                OnlineSettings::setLimitOverride(Limit::UnpackRatio, 1u << 20);
                OnlineSettings::setLimitOverride(Limit::UnpackedBytes, 1u << 20);
                return Served { t.zip(
                    { { "a.bin", std::string(600000, 'a') }, { "b.bin", std::string(600000, 'b') } }) };
            },
            3 },
        RefusedCase { "too_many_entries",
            [](PackLimitsTest& t) {
                std::vector<ZipEntry> empty;
                // The files are empty, so neither size nor ratio can refuse them. The case relies
                // on the default entry limit being lower than their number.
                for (int i = 0; i < 5000; ++i)
                    empty.push_back({ "e/" + std::to_string(i) });
                return Served { t.zip(empty) };
            },
            3 },
        RefusedCase { "too_deep_a_name",
            [](PackLimitsTest& t) {
                std::string name;
                // Seventeen folders above the file, each with a short name, so the depth is at
                // fault and not the length. The default depth limit has to stay below this.
                for (int i = 0; i < 17; ++i)
                    name += "d/";
                return Served { t.zip({ { name + "x.txt", "x" } }) };
            },
            3 },
        RefusedCase { "bzip2_entry",
            [](PackLimitsTest& t) {
                // Stored data is relabelled as bzip2 without touching its bytes, so name, size and
                // digest still agree with the manifest.
                return Served { withMethod(t.zip({ { "level.csv", "1,2,3\n" } }, false), 12) };
            },
            3 },
        RefusedCase { "deeply_nested_layout",
            [](PackLimitsTest& t) {
                // The manifest matches this file, so the pack passes the size and digest checks
                // and has to be refused for the nesting of its content.
                return Served { t.zip({ { "SelectLevelUi2.json", nested(5000) } }) };
            },
            3 },
        RefusedCase { "deeply_nested_armature",
            [](PackLimitsTest& t) {
                return Served { t.zip({ { "armature/boss.ExportJson", nested(5000) } }) };
            },
            3 },
        RefusedCase { "no_manifest",
            [](PackLimitsTest& t) {
                return Served { t.rawZip({ { "title.txt", "new" } }) };
            },
            3 },
        RefusedCase { "malformed_manifest",
            [](PackLimitsTest& t) {
                // The line has two fields where an entry carries three: name, size and digest.
                return Served { t.rawZip(
                    { { "title.txt", "new" }, { kPackManifestName, "title.txt 3\n" } }) };
            },
            3 },
        RefusedCase { "digest_mismatch",
            [](PackLimitsTest& t) {
                // title.txt keeps its right digest, while b.txt gets that of "c". Both contents
                // are one byte long, so comparing sizes cannot reveal the difference.
                return Served { t.rawZip(withEditedManifest({ { "title.txt", "new" }, { "b.txt", "b" } },
                    [](PackManifestEntry& e) { e.sha256 = sha256Hex(e.name == "b.txt" ? "c" : "new"); })) };
            },
            3 },
        RefusedCase { "size_mismatch",
            [](PackLimitsTest& t) {
                // The content is three bytes long and its digest is right; the claimed size of 4
                // is the one thing wrong.
                return Served { t.rawZip(withEditedManifest(
                    { { "title.txt", "new" } }, [](PackManifestEntry& e) { e.size = 4; })) };
            },
            3 },
        RefusedCase { "listed_file_missing",
            [](PackLimitsTest& t) {
                std::vector<ZipEntry> entries = withEditedManifest(
                    { { "title.txt", "new" }, { "gone.txt", "g" } }, [](PackManifestEntry&) {});
                // Index 1 is gone.txt. The manifest was appended behind it, so it stays in the
                // archive and still lists the removed file.
                entries.erase(entries.begin() + 1);
                return Served { t.rawZip(entries) };
            },
            3 },
        RefusedCase { "file_not_listed",
            [](PackLimitsTest& t) {
                std::vector<ZipEntry> entries
                    = withEditedManifest({ { "title.txt", "new" } }, [](PackManifestEntry&) {});
                // Added after the manifest was written, so no line mentions it.
                entries.push_back({ "config/extra.csv", "1" });
                return Served { t.rawZip(entries) };
            },
            3 },
        RefusedCase { "endless_body",
            [](PackLimitsTest&) {
                // No length is announced, so the limit can act only on bytes as they arrive: 1 MiB
                // is reached after 256 blocks of 4096.
                OnlineSettings::setLimitOverride(Limit::DownloadBytes, 1u << 20);
                return Served { .endless = true };
            },
            1 },
        RefusedCase { "announced_too_long",
            [](PackLimitsTest& t) {
                // Compression is off because 5000 equal letters would otherwise shrink to almost
                // nothing and fit the limit of 1000. Here the length is announced in the headers.
                OnlineSettings::setLimitOverride(Limit::DownloadBytes, 1000);
                return Served { t.zip({ { "big.txt", std::string(5000, 'x') } }, false) };
            },
            1 },
        RefusedCase { "slower_than_the_total_time",
            [](PackLimitsTest& t) {
                // A byte every 0.1 s never looks like a stall, so the total time has to end it,
                // after about ten bytes.
                OnlineSettings::setLimitOverride(Limit::DownloadSeconds, 1);
                return Served { .body = t.zip({ { "title.txt", "new" } }), .trickleMs = 100 };
            },
            1 }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(PackLimitsTest, ACancelledDownloadEndsQuietlySoonAndCanBeStartedAgain)
{
    installSmallPack();
    ASSERT_NO_FATAL_FAILURE(startSlowDownload());
    const auto start = std::chrono::steady_clock::now();
    manager().cancelDownload();
    // A cancelled download reports neither success nor error, so `ended()` would never hold. The
    // running state is what can be waited for.
    ASSERT_TRUE(drainUntil([this] { return !manager().getIsDownloading(); }));
    recordSecondsSince("cancelSeconds", start);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(recorder.successes, 0);
    expectTheOldPackAlone();

    // The cancelled download left no error or success behind, so the recorder can be used again
    // without a reset.
    server.serve({ zip({ { "title.txt", "new pack" } }) });
    downloadAndWait();
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_EQ(sk::test::readText(storage("title.txt")), "new pack");
}

// The exit step clears the report queue: the running download stops and cleans up before the
// queue may go, and its last report waits there.
TEST_F(PackLimitsTest, ClearingTheReportQueueEndsTheRunningDownloadFirst)
{
    installSmallPack();
    ASSERT_NO_FATAL_FAILURE(startSlowDownload());
    const auto start = std::chrono::steady_clock::now();
    // This call has to return only after the worker has stopped and cleaned up: the files are
    // checked right after it, with no drain or wait between.
    DownloadManager::setReportQueue(nullptr);
    recordSecondsSince("exitSeconds", start);
    EXPECT_EQ(filesInData(), kOnlyTheOldPack);
    // The worker's last report is still queued. The manager stops counting as downloading once
    // that report is drained, so the queue object must live until then.
    EXPECT_FALSE(queue.empty());
    queue.drain();
    EXPECT_FALSE(manager().getIsDownloading());
    EXPECT_TRUE(recorder.errors.empty());
    DownloadManager::setReportQueue(&queue);
}

TEST_F(PackLimitsTest, AnInstalledPackIsCheckedAtEveryStart)
{
    const struct {
        const char* name;
        // Changes the pack while no manager exists, as if between two runs. The changed file in
        // the second case keeps its length, so its digest has to give it away.
        std::function<void(PackLimitsTest&)> damage;
        bool stillInstalled;
    } cases[] = {
        { "untouched", [](PackLimitsTest&) {}, true },
        { "file changed",
            [](PackLimitsTest& t) { t.scratch.writeFile("data/download/title.txt", "old pacK"); }, false },
        { "file missing", [](PackLimitsTest& t) { std::filesystem::remove(t.storage("title.txt")); }, false },
        { "manifest missing",
            [](PackLimitsTest& t) { std::filesystem::remove(t.storage(kPackManifestName)); }, false },
        { "file added",
            [](PackLimitsTest& t) { t.scratch.writeFile("data/download/en/title.txt", "planted"); }, false },
        { "layout nested too deeply",
            [](PackLimitsTest& t) {
                // The manifest is rewritten to fit the new file, so names, sizes and digests all
                // agree and only the nesting is left to refuse.
                const std::string deep = nested(5000);
                // Left in place, title.txt would be a file the new manifest does not list, and the
                // pack would be refused for that instead.
                std::filesystem::remove(t.storage("title.txt"));
                t.scratch.writeFile("data/download/title.json", deep);
                t.scratch.writeFile("data/download/pack.manifest",
                    writePackManifest({ { "title.json", deep.size(), sha256Hex(deep) } }));
            },
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Installed anew for each case, because a refused pack is removed from the disk.
        installSmallPack();
        // The check happens when a manager is built. Dropping this one lets `isDownloaded()` below
        // build the next, which then sees the damage.
        manager().purgeDownloadManager();
        c.damage(*this);

        EXPECT_EQ(manager().isDownloaded(), c.stillInstalled);
        EXPECT_EQ(storedFlag(), c.stillInstalled);
        // After a refusal nothing may be left, not even the empty storage directory, which would
        // be listed as "download".
        EXPECT_EQ(filesInData(), c.stillInstalled ? kOnlyTheOldPack : std::vector<std::string> {});
    }
}

std::string randomText(size_t size, const std::string& alphabet)
{
    // The fixed seed gives the same text on each run. `alphabet` must not be empty, as its size is
    // the divisor below.
    std::mt19937 random(13);
    std::string text(size, ' ');
    for (char& c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

TEST_F(PackLimitsTest, AFullDiskFailsTheDownloadAndLeavesNoFiles)
{
    std::string bytes(256, '\0');
    // With all 256 byte values as the alphabet, the result is noise that compression could not
    // shrink.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i);
    // The two cases run out of room at different steps. Twice the disk's size in stored noise
    // already breaks the transfer (1). Text of four digits needs about 2 bits a character, so one
    // and a half disks of it pack into some 0.4 of a disk: the archive fits and unpacking fails
    // (3).
    const struct {
        const char* name;
        std::vector<ZipEntry> entries;
        bool compress;
        int error;
    } cases[] = {
        { "archive larger than the disk", { { "noise.bin", randomText(2 * SmallDisk::kBytes, bytes) } },
            false, 1 },
        { "files larger than the disk", { { "level.csv", randomText(3 * SmallDisk::kBytes / 2, "0123") } },
            true, 3 },
    };
    // Set up before the old pack is installed, so that pack lives on the small disk too and must
    // survive both failures there.
    const SmallDisk disk(scratch.path("data"));
    RecordProperty("disk", disk.kind());
    installSmallPack();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old pack is installed once for both cases, so the error of the first has to be
        // cleared here before the second is waited for.
        recorder = {};
        server.serve({ zip(c.entries, c.compress) });
        downloadAndWait();
        EXPECT_EQ(recorder.errors, std::vector<int> { c.error });
        expectTheOldPackAlone();
    }
}

// A pack's file no reader can take must not stop the game: the readers give nothing and say why.
TEST_F(PackLimitsTest, ReadersRefuseDeeplyNestedFilesWithoutStopping)
{
    // Under the assets folder, a resource root of the fixture, so the readers can find these files
    // by their bare names.
    scratch.writeFile(
        "assets/deep.json", "{\"root\":" + std::string(5000, '[') + std::string(5000, ']') + "}");
    scratch.writeFile("assets/deep.ExportJson", nested(5000));
    std::string xml;
    for (int i = 0; i < 5000; ++i)
        xml += "<b>";
    scratch.writeFile("assets/deep.xml", "<skeleton>" + xml + "</skeleton>");
    EXPECT_EQ(sk::LayoutReader::shared().widgetFromJsonFile("deep.json"), nullptr);
    EXPECT_FALSE(sk::ArmatureDataManager::shared().addArmatureFileInfo("deep.ExportJson"));
    EXPECT_FALSE(sk::ArmatureDataManager::shared().addArmatureFileInfo("deep.xml"));
    // The fixture's `TearDown` does not purge these two shared readers, so it is done here to keep
    // their state from later tests.
    sk::LayoutReader::purge();
    sk::ArmatureDataManager::purge();
}

} // namespace
