#include "desktop/FrameTimes.h"
#include "desktop/HostRenderer.h"
#include "desktop/HostRun.h"
#include "desktop/HostSetup.h"
#include "desktop/RunWatch.h"
#include "engine/loop/Director.h"
#include "engine/loop/FrameLoop.h"

namespace desktop {

int runHeadless(const CommandLine& options, sk::FakeClock* clock, HostSession& session)
{
    sk::Director& director = sk::Director::shared();
    // Drawing a frame in software costs far more than its logic, so the loop runs
    // undrawn and only the state a picture is asked of (a journey's step, the
    // last frame for the screenshot) is drawn.
    HeadlessDrawing drawing;
    if (!options.screenshot.empty() || !options.screenshotEachStep.empty())
        drawing = createHeadlessRenderer(options);
    sk::Renderer* renderer = drawing.renderer.get();
    session.setScreenshot([renderer, &director](const std::string& path) {
        if (!renderer || !director.getRunningScene()) return false;
        director.draw(*renderer);
        return renderer->saveScreenshot(path);
    });
    startRun(options);
    sk::FrameLoop loop(clock);
    loop.setHooks(&session);
    RunWatch watch(options.autoplay, battleFrames(options));
    FrameTimes times(options.frameTimes);
    while (!director.isEnded() && !watch.finished() && !session.finished()) {
        times.time([&] { loop.runFrame(); });
        watch.observe();
    }
    if (renderer) director.draw(*renderer);
    const bool timesWritten = times.write();
    const int status = finishRun(options, renderer, watch.report(), session, loop.framesRun());
    return timesWritten ? status : 1;
}

} // namespace desktop
