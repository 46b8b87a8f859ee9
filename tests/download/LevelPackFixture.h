#pragma once
// The fixture of the level-pack suites: a content server on 127.0.0.1, the real save store in a
// scratch data directory, the download manager built on first use, reports drained here.

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/DownloadManager.h"
#include "online/OnlineSettings.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/desktop/DesktopJavaCall.h"
#include "tests/download/DownloadTestSupport.h"
#include "tests/support/ZipBuilder.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace sk::test {

inline constexpr const char* kDeviceId = "qa-device";

inline bool existsAsAnything(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// The level pack against the fixture's content server, in a scratch data directory.
class LevelPackTest : public testing::Test {
public:
    void SetUp() override
    {
        resetStores();
        sk::FileUtils::shared().setWritablePath(scratch.path("data"));
        sk::FileUtils::shared().setResourceRoots({ scratch.path("assets") });
        JavaCall::install(
            std::make_unique<DesktopJavaCall>(DesktopJavaSettings { kDeviceId, scratch.path("data") }));
        DownloadManager::setReportQueue(&queue);
        ASSERT_TRUE(server.start());
        OnlineSettings::setContentUrl(server.baseUrl());
    }

    void TearDown() override
    {
        if (started) drainUntil([this] { return !manager().getIsDownloading(); });
        manager().purgeDownloadManager();
        DownloadManager::setReportQueue(nullptr);
        OnlineSettings::setOverride(OnlineSettings::Setting::ContentUrl, std::nullopt);
        JavaCall::install(nullptr);
        resetStores();
    }

    static void resetStores()
    {
        UserDefaultEncrypt::purgeSharedUserDefault();
        sk::UserDefault::purge();
        sk::FileUtils::purge();
    }

    // Built on first use with the fixture's content server; stalls are given up after 1 s.
    DownloadManager& manager()
    {
        DownloadManager& shared = *DownloadManager::sharedDownloadManager();
        shared.getPackageDownloader()->setLowSpeedAbort(1, 1);
        return shared;
    }

    std::string storage(const std::string& relative = "")
    {
        return scratch.path("data/download/" + relative);
    }

    // A pack as the build makes it: the entries and their manifest.
    std::string zip(const std::vector<ZipEntry>& entries, bool compress = true)
    {
        return sk::test::buildZip(scratch.path("built.zip"), sk::test::withManifest(entries), compress);
    }

    template <class Done> bool drainUntil(Done done) { return sk::test::drainUntil(queue, done); }

    // Starts a download with `recorder` as the listener and drains until it ends.
    void downloadAndWait()
    {
        manager().setDelegate(&recorder);
        manager().download();
        started = true;
        ASSERT_TRUE(drainUntil([this] { return recorder.ended(); }));
    }

    // Downloads a small good pack, so a later failure can be seen to leave it in place.
    void installSmallPack()
    {
        server.serve({ zip({ { "title.txt", "old pack" } }) });
        downloadAndWait();
        ASSERT_EQ(recorder.successes, 1);
        recorder = {};
    }

    // Every path below the data directory but the save store's own files, relative to it.
    std::vector<std::string> filesInData()
    {
        std::vector<std::string> found;
        std::error_code ec;
        const std::filesystem::path data = scratch.path("data");
        for (std::filesystem::recursive_directory_iterator it(data, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = std::filesystem::relative(it->path(), data).generic_string();
            if (name.rfind("UserDefault.xml", 0) != 0) found.push_back(name);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    bool storedFlag()
    {
        UserDefaultEncrypt::purgeSharedUserDefault();
        sk::UserDefault::purge();
        return UserDefaultEncrypt::sharedUserDefault()->getBoolForKey(std::string(kDeviceId) + "_DOWNLOADED");
    }

    sk::test::ScratchDir scratch;
    sk::test::RefusingPort refusing;
    sk::GameThreadQueue queue;
    sk::test::PackServer server;
    sk::test::Recorder recorder;
    bool started = false;
};

} // namespace sk::test
