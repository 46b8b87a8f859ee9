#include "desktop/HostRenderer.h"
#include "desktop/HostRun.h"
#include "desktop/HostSetup.h"
#include "desktop/RunWatch.h"
#include "desktop/SdlTextInput.h"
#include "desktop/WindowInput.h"
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/loop/FrameStepper.h"
#include "engine/loop/HeadlessLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace desktop {
namespace {

// Share of the display's usable area a tall frame may take.
constexpr float kDisplayShare = 0.9f;

// A window of the frame's shape, scaled down to fit the display.
SDL_Window* openWindow(sk::Size frame, uint32_t flags)
{
    float scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        scale = std::min({ 1.0f, kDisplayShare * float(usable.w) / frame.width,
            kDisplayShare * float(usable.h) / frame.height });
    }
    const int width = std::max(1, static_cast<int>(frame.width * scale));
    const int height = std::max(1, static_cast<int>(frame.height * scale));
    return SDL_CreateWindow("Skylark 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | flags);
}

// Steps of exactly one frame interval, as many as real time asks for (FrameStepper);
// only the last step of a batch draws, and drawing waits for the display's vsync.
class RealTimeLoop {
public:
    RealTimeLoop(sk::Director& director, sk::FakeClock* clock, sk::Renderer& renderer, HostSession& session)
        : director_(director)
        , session_(session)
        , steps_(director, clock)
        , renderer_(renderer)
        , interval_(director.getAnimationInterval())
        , last_(SDL_GetPerformanceCounter())
    {
    }

    // Runs what is due; false once `frameLimit` frames have run.
    bool advance(const std::optional<uint64_t>& frameLimit)
    {
        const uint64_t now = SDL_GetPerformanceCounter();
        const int due
            = stepper_.advance(double(now - last_) / double(SDL_GetPerformanceFrequency()), interval_);
        last_ = now;
        for (int i = 0; i < due; ++i) {
            if ((frameLimit && steps_.framesRun() >= *frameLimit) || session_.finished()) return false;
            director_.setRenderer(i + 1 == due ? &renderer_ : nullptr);
            session_.runFrame(steps_);
        }
        if (due == 0) SDL_Delay(1);
        return (!frameLimit || steps_.framesRun() < *frameLimit) && !session_.finished();
    }
    uint64_t framesRun() const { return steps_.framesRun(); }

private:
    sk::Director& director_;
    HostSession& session_;
    sk::HeadlessLoop steps_;
    sk::Renderer& renderer_;
    double interval_;
    uint64_t last_;
    sk::FrameStepper stepper_;
};

int play(const CommandLine& options, sk::FakeClock* clock, SDL_Window* window, HostSession& session)
{
    WindowDrawing drawing = createWindowRenderer(options, window);
    if (!drawing.renderer) {
        std::fprintf(stderr, "skylark2: cannot draw into the window: %s\n", SDL_GetError());
        return 1;
    }
    sk::AudioEngine::install(sk::SdlMixerAudioEngine::open());
    sk::Director& director = sk::Director::shared();
    director.setRenderer(drawing.renderer.get());
    startRun(options);

    installSdlTextInput();
    WindowInput input(
        window, drawing.windowToFrame, [&session](bool background) { session.noteLifecycle(background); });
    sk::Renderer& renderer = *drawing.renderer;
    session.setScreenshot([&renderer](const std::string& path) { return renderer.saveScreenshot(path); });
    RealTimeLoop loop(director, clock, renderer, session);
    RunWatch watch(options.autoplay, battleFrames(options));
    bool open = true;
    while (open && !director.isEnded() && !watch.finished()) {
        for (SDL_Event event; open && SDL_PollEvent(&event);)
            open = session.takesPlayerInput() ? feedSdlTextInput(event) || input.handle(event)
                                              : event.type != SDL_QUIT;
        if (open) open = loop.advance(options.frames);
        watch.observe();
    }
    return finishRun(options, drawing.renderer.get(), watch.report(), session, loop.framesRun());
}

} // namespace

int runWindow(const CommandLine& options, sk::FakeClock* clock, HostSession& session)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "skylark2: no display (%s); try --headless\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = openWindow(options.frameSize, prepareWindowFlags(options));
    int status = 1;
    if (window) {
        status = play(options, clock, window, session);
        SDL_DestroyWindow(window);
    } else {
        std::fprintf(stderr, "skylark2: cannot open a window: %s\n", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

} // namespace desktop
