/*
 * Starts the level-pack download, gives it a limited time to end and writes its state into the run
 * report. The three functions share the one download manager, so they are called in that order:
 * start at launch, await after the run, then report.
 */
#include "desktop/PackDownload.h"

#include "engine/loop/Director.h"
#include "online/DownloadManager.h"
#include "online/kvAnalysis.h"

#include <cstdio>
#include <thread>

namespace desktop {
namespace {

constexpr std::chrono::milliseconds kPollInterval { 10 };

DownloadManager& downloads()
{
    return *DownloadManager::sharedDownloadManager();
}

} // namespace

void startPackDownload()
{
    // The map's offer starts nothing without a network either.
    if (!kvAnalysis::hasNetwork()) {
        std::fprintf(stderr, "skylark2: no network, the level-pack download did not start\n");
        return;
    }
    downloads().download();
    // Asked right after the start, so a refused download shows up here and not only in the report.
    if (!downloads().getIsDownloading())
        std::fprintf(stderr, "skylark2: the level-pack download did not start\n");
}

void awaitPackDownload(std::chrono::milliseconds grace)
{
    // A steady clock keeps the grace period right when the system time changes.
    const auto until = std::chrono::steady_clock::now() + grace;
    sk::GameThreadQueue& queue = sk::Director::shared().getGameThreadQueue();
    while (downloads().getIsDownloading() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kPollInterval);
        // Runs the queued game-thread work on the calling thread, at most once per poll interval.
        queue.drain();
    }
}

void reportPack(RunReport& run)
{
    DownloadManager& manager = downloads();
    // Asked first, so a download that outlives the grace period is reported as "running" and not
    // as "failed".
    if (manager.getIsDownloading()) {
        run.pack = "running";
    } else if (manager.isDownloaded()) {
        run.pack = "installed";
    } else {
        run.pack = "failed";
        if (const auto error = manager.getLastError()) run.packError = static_cast<int>(*error);
    }
}

} // namespace desktop
