#include "app/RendererEntry.h"
#include "desktop/HostRun.h"
#include "desktop/HostSetup.h"
#include "desktop/RunWatch.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/render/OffscreenRenderer.h"

#include <memory>

namespace desktop {

int runHeadless(const CommandLine& options, sk::FakeClock* clock)
{
    sk::Director& director = sk::Director::shared();
    std::unique_ptr<sk::OffscreenRenderer> renderer;
    if (!options.screenshot.empty()) {
        renderer = std::make_unique<sk::OffscreenRenderer>(options.frameSize);
        director.setRenderer(renderer.get());
    }
    rendererInit(static_cast<int>(options.frameSize.width), static_cast<int>(options.frameSize.height),
        launchOptions(options));
    sk::HeadlessLoop loop(director, clock);
    RunWatch watch(options.autoplay);
    while (!director.isEnded() && !watch.finished() && (!options.frames || loop.framesRun() < *options.frames)) {
        loop.runFrame();
        watch.observe();
    }
    return finishRun(options, renderer.get(), watch.report());
}

} // namespace desktop
