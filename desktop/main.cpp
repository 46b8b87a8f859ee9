// The desktop host. The window backend is not part of the host yet: every run
// is headless with the silent audio backend; without --headless frames are paced
// at the frame interval, as a window would pace them.
#include "desktop/CommandLine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

sk::FakeClock* installClock(const desktop::CommandLine& options)
{
    if (!options.time) return nullptr;
    auto clock = std::make_unique<sk::FakeClock>(sk::TimeValue { *options.time, 0 });
    sk::FakeClock* raw = clock.get();
    sk::Clock::install(std::move(clock));
    return raw;
}

// --data-dir, or the per-user data folder ($XDG_DATA_HOME/skylark2, else ~/.local/share/skylark2).
std::string dataDirectory(const desktop::CommandLine& options)
{
    if (!options.dataDir.empty()) return options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skylark2";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/skylark2";
    return "skylark2-data";
}

int run(const desktop::CommandLine& options)
{
    const std::string dataDir = dataDirectory(options);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::fprintf(stderr, "skylark2: cannot create data directory %s\n", dataDir.c_str());
        return 1;
    }
    sk::FileUtils::shared().setResourceRoots({ SKYLARK_ASSET_DIR });
    sk::FileUtils::shared().setWritablePath(dataDir);
    sk::FakeClock* clock = installClock(options);
    sk::Director& director = sk::Director::shared();
    director.setFrameSize(options.frameSize);
    director.setDesignResolutionSize(640, 960, sk::ResolutionPolicy::NoBorder);
    director.runWithScene(sk::Scene::create());

    sk::HeadlessLoop loop(director, clock);
    const auto interval = std::chrono::duration<double>(director.getAnimationInterval());
    while (!director.isEnded() && (!options.frames || loop.framesRun() < *options.frames)) {
        loop.runFrame();
        if (!options.headless) std::this_thread::sleep_for(interval);
    }
    sk::Director::purge();
    sk::AudioEngine::end();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const desktop::ParseResult parsed = desktop::parseCommandLine({ argv + 1, argv + argc });
    if (!parsed.options) {
        std::fprintf(stderr, "skylark2: %s\n%s", parsed.error.c_str(), desktop::usageText());
        return 2;
    }
    return run(*parsed.options);
}
