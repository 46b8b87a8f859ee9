#include "desktop/FrameTimes.h"
#include "desktop/HostRenderer.h"
#include "desktop/HostRun.h"
#include "desktop/HostSetup.h"
#include "desktop/RunWatch.h"
#include "engine/loop/Director.h"
#include "engine/loop/HeadlessLoop.h"
#include "engine/scene/Scene.h"

namespace desktop {

int runHeadless(const CommandLine& options, sk::FakeClock* clock, HostSession& session)
{
    sk::Director& director = sk::Director::shared();
    // Drawing a frame in software costs far more than its logic, so the run goes
    // undrawn and only the state after the last frame is drawn for the screenshot.
    HeadlessDrawing drawing;
    if (!options.screenshot.empty() || !options.screenshotEachStep.empty())
        drawing = createHeadlessRenderer(options);
    sk::Renderer* renderer = drawing.renderer.get();
    session.setScreenshot([renderer, &director](const std::string& path) {
        if (!renderer || !director.getRunningScene()) return false;
        renderer->drawFrame(*director.getRunningScene(), director.getDesignToFrameTransform());
        return renderer->saveScreenshot(path);
    });
    startRun(options);
    sk::HeadlessLoop loop(director, clock);
    RunWatch watch(options.autoplay, battleFrames(options));
    FrameTimes times(options.frameTimes);
    while (!director.isEnded() && !watch.finished() && !session.finished()
        && (!options.frames || loop.framesRun() < *options.frames)) {
        times.time([&] { session.runFrame(loop); });
        watch.observe();
    }
    if (renderer && director.getRunningScene())
        renderer->drawFrame(*director.getRunningScene(), director.getDesignToFrameTransform());
    const bool timesWritten = times.write();
    const int status = finishRun(options, renderer, watch.report(), session, loop.framesRun());
    return timesWritten ? status : 1;
}

} // namespace desktop
