/*
 * Holds the launch and the ending around the frame loop. The ending is a fixed sequence: the
 * session's drivers finish first, then network results are delivered, and the save, screenshot and
 * report are written before the application and the director are torn down. A failed step sets the
 * status to 1 but does not stop the later ones.
 */
#include "desktop/HostRun.h"

#include "app/RendererEntry.h"
#include "desktop/HostSetup.h"
#include "desktop/PackDownload.h"
#include "desktop/RunReport.h"
#include "engine/io/UserDefault.h"
#include "engine/loop/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <cstdio>

namespace desktop {
namespace {

constexpr std::chrono::seconds kNetworkGrace { 3 };

void awaitNetwork()
{
    sk::HttpClient* client = sk::HttpClient::shared();
    if (!client) return;
    client->waitIdle(kNetworkGrace);
    // The frame loop has ended, so completions queued for the game thread are run here by hand.
    sk::Director::shared().getGameThreadQueue().drain();
}

} // namespace

void startRun(const CommandLine& options)
{
    rendererInit(static_cast<int>(options.frameSize.width), static_cast<int>(options.frameSize.height),
        launchOptions(options));
    if (options.downloadPack) startPackDownload();
}

int finishRun(const CommandLine& options, sk::Renderer* renderer, RunReport run, HostSession& session,
    uint64_t framesRun)
{
    const int sessionStatus = session.finish(framesRun);
    int status = 0;
    awaitNetwork();
    if (options.downloadPack) {
        awaitPackDownload(kNetworkGrace);
        reportPack(run);
    }
    // A run level of 0 after a level was asked for means that it did not start.
    if (options.level && run.level == 0) {
        std::fprintf(stderr,
            "skylark2: level %d did not start (levels 31-42, 46 and 47 need the level pack)\n",
            *options.level);
        run.result = "not started";
        status = 1;
    }
    // What is still unsaved gets one more try; a store that cannot be written fails the run.
    sk::UserDefault& store = sk::UserDefault::shared();
    // The flush is attempted only when there are unsaved changes; with none, the save counts as
    // written.
    run.saved = !store.hasUnsavedChanges() || store.flush();
    if (!run.saved) {
        std::fprintf(stderr, "skylark2: the save %s could not be written\n", store.getXMLFilePath().c_str());
        status = 1;
    }
    if (!options.screenshot.empty()) {
        if (!renderer || !renderer->saveScreenshot(options.screenshot)) {
            std::fprintf(stderr, "skylark2: cannot write the screenshot %s\n", options.screenshot.c_str());
            status = 1;
        }
    }
    if (!options.report.empty()) {
        run.frames = sk::Director::shared().getTotalFrames();
        if (!writeRunReport(options.report, run)) status = 1;
    }
    destroyApplication();
    sk::Director::purge();
    // A driver's status takes precedence: a session status of 3 with a failed screenshot still
    // returns 3.
    return sessionStatus != 0 ? sessionStatus : status;
}

} // namespace desktop
