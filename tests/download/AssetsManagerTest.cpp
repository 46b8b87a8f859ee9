// AssetsManager320 on its own: path normalising, refused updates, the version check.
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/AssetsManager320.h"
#include "tests/download/DownloadTestSupport.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ZipBuilder.h"

#include <gtest/gtest.h>

namespace {

// The managers built here keep pointers to `recorder` and `queue`, so they must not outlive the
// fixture; each test holds its manager in a local, which goes first.
class AssetsManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both stores are shared by the whole process, so they are purged before the writable path
        // is set; otherwise values from an earlier test could show up in this one.
        sk::UserDefault::purge();
        sk::FileUtils::purge();
        sk::FileUtils::shared().setWritablePath(scratch.path("data"));
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        sk::UserDefault::purge();
        sk::FileUtils::purge();
    }

    sk::RefPtr<AssetsManager320> managerFor(const std::string& packageUrl, const std::string& versionUrl = "")
    {
        auto manager = AssetsManager320::create(
            packageUrl.c_str(), versionUrl.c_str(), scratch.path("data/pack").c_str());
        manager->setDelegate(&recorder);
        manager->setReportQueue(&queue);
        manager->createStoragePath();
        return manager;
    }

    sk::test::ScratchDir scratch;
    sk::GameThreadQueue queue;
    sk::test::PackServer server;
    sk::test::Recorder recorder;
};

TEST_F(AssetsManagerTest, StoragePathGetsOneTrailingSlash)
{
    const struct {
        const char* given;
        const char* stored;
    } cases[]
        = { { "", "" }, { "/data/download", "/data/download/" }, { "/data/download/", "/data/download/" } };
    for (const auto& c : cases) {
        EXPECT_STREQ(AssetsManager320::create("", "", c.given)->getStoragePath(), c.stored) << c.given;
    }
}

TEST_F(AssetsManagerTest, UpdateWithoutAZipUrlStartsNothing)
{
    // The first address is empty, the second names a file without the .zip ending. An empty queue
    // shows that the refusal is silent: not even an error is reported.
    for (const std::string& url : { std::string(), server.baseUrl() + "pack.txt" }) {
        auto manager = managerFor(url);
        manager->update();
        EXPECT_FALSE(manager->isUpdating()) << url;
        EXPECT_TRUE(queue.empty()) << url;
    }
}

TEST_F(AssetsManagerTest, AnUpdateRequestedWhileOneRunsIsIgnored)
{
    server.serve(
        { sk::test::buildZip(scratch.path("built.zip"), sk::test::withManifest({ { "a.txt", "a" } })) });
    auto manager = managerFor(server.baseUrl() + "sklk/2/download.zip");

    manager->update();
    // This call comes before anything is drained, so the first update still counts as running. One
    // request and one success below show that the second call was dropped, not saved for later.
    manager->update();
    EXPECT_TRUE(manager->isUpdating());
    ASSERT_TRUE(sk::test::drainUntil(queue, [&] { return !manager->isUpdating(); }));

    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(sk::test::readText(scratch.path("data/pack/a.txt")), "a");
}

TEST_F(AssetsManagerTest, CheckUpdateComparesTheVersionFileWithTheStoredVersion)
{
    // A second server is needed because `PackServer` answers for the pack's path only.
    sk::test::LocalHttpServer versions;
    versions.server.Get("/version",
        [](const httplib::Request&, httplib::Response& res) { res.set_content("7", "text/plain"); });
    ASSERT_TRUE(versions.start());
    const sk::test::RefusingPort refusing;
    const struct {
        const char* name;
        std::string versionUrl;
        std::string stored;
        bool newer;
        // The codes expected here are 1 when the version file cannot be fetched and 2 when it
        // names the stored version. Having no version address is no error.
        std::vector<int> errors;
    } cases[] = {
        { "no version file", "", "", false, {} },
        { "another version", versions.url("/version"), "6", true, {} },
        { "the same version", versions.url("/version"), "7", false, { 2 } },
        { "unreachable", refusing.url() + "version", "6", false, { 1 } },
    };
    for (const auto& c : cases) {
        // The cases share one recorder, whose lists only grow, so errors of the case before would
        // be counted again.
        recorder = {};
        const std::string packageUrl = server.baseUrl() + "sklk/2/download.zip";
        // The key ends in the package address, so a stored version belongs to one address. It must
        // match the address given to the manager.
        sk::UserDefault::shared().setStringForKey("current-version-code" + packageUrl, c.stored);
        auto manager = managerFor(packageUrl, c.versionUrl);

        EXPECT_EQ(manager->checkUpdate(), c.newer) << c.name;
        // The answer comes back directly, but errors travel through the queue and reach the
        // recorder only when it is drained.
        queue.drain();
        EXPECT_EQ(recorder.errors, c.errors) << c.name;
        // Checking must not store the version it found: with "6" stored and "7" served, "6" stays.
        EXPECT_EQ(manager->getVersion(), c.stored) << c.name;
    }
}

} // namespace
