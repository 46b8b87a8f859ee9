/*
 * Turns the command line's choices into process-wide setup: the shared file system, the game
 * clock, the platform calls and the server settings. The directory that dataDirectory picks is
 * meant for both prepareFiles, which creates it, and installPlatform, which passes it to the Java
 * side. A false from prepareFiles comes before the writable path is set, so a launch cannot go on
 * from there.
 */
#include "desktop/HostSetup.h"

#include "engine/io/ArchiveSource.h"
#include "engine/io/FileUtils.h"
#include "online/OnlineSettings.h"
#include "platform/desktop/DesktopJavaCall.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace desktop {

std::string dataDirectory(const CommandLine& options)
{
    if (!options.dataDir.empty()) return options.dataDir;
    // A variable that is set but empty counts as unset; with neither variable the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skylark2";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/skylark2";
    return "skylark2-data";
}

bool prepareFiles(const std::string& dataDir, const std::string& assetsArchive)
{
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // A directory that already exists leaves `error` clear, so a second run with the same
    // directory goes on.
    if (error) {
        std::fprintf(stderr, "skylark2: cannot create data directory %s\n", dataDir.c_str());
        return false;
    }
    if (assetsArchive.empty()) {
        sk::FileUtils::shared().setResourceRoots({ SKYLARK_ASSET_DIR });
    } else {
        auto archive = std::make_shared<sk::ArchiveSource>(assetsArchive, "assets/");
        if (!archive->isOpen()) {
            std::fprintf(stderr, "skylark2: cannot open the assets archive %s\n", assetsArchive.c_str());
            return false;
        }
        sk::FileUtils::shared().setResourceSources({ std::move(archive) });
    }
    sk::FileUtils::shared().setWritablePath(dataDir);
    return true;
}

sk::FakeClock* installClock(const CommandLine& options)
{
    if (!options.time) return nullptr;
    auto clock = std::make_unique<sk::FakeClock>(sk::TimeValue { *options.time, 0 });
    // Read before the move below empties `clock`; the pointer handed back does not own the clock.
    sk::FakeClock* raw = clock.get();
    sk::Clock::install(std::move(clock));
    return raw;
}

void installPlatform(const CommandLine& options, const std::string& dataDir)
{
    // The casts drop the fraction: 1136.0 by 640.0 gives "1136x640", where std::to_string on the
    // floats would write six decimals.
    const std::string resolution = std::to_string(static_cast<int>(options.frameSize.width)) + "x"
        + std::to_string(static_cast<int>(options.frameSize.height));
    JavaCall::install(
        std::make_unique<DesktopJavaCall>(DesktopJavaSettings { options.deviceId, dataDir, resolution }));
    if (options.analyticsUrl) OnlineSettings::setAnalyticsUrl(*options.analyticsUrl);
    if (options.redemptionUrl) OnlineSettings::setRedemptionUrl(*options.redemptionUrl);
    if (options.contentUrl) OnlineSettings::setContentUrl(*options.contentUrl);
}

LaunchOptions launchOptions(const CommandLine& options)
{
    return { options.level, options.autoplay, options.pilotSkill };
}

} // namespace desktop
