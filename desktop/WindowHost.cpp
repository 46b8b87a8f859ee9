/*
 * Runs the game in an SDL window. runWindow brings SDL up, opens the window and shuts both down
 * again, while play connects the renderer, audio, input and session to a frame loop. Each pass of
 * that loop drains the pending events, runs the frames that are due and lets the watch read the
 * run, until the player quits or the director, the watch or the session ends it. finishRun then
 * supplies the exit status.
 */
#include "desktop/HostRenderer.h"
#include "desktop/HostRun.h"
#include "desktop/HostSetup.h"
#include "desktop/RunWatch.h"
#include "desktop/SdlTextInput.h"
#include "desktop/WindowInput.h"
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/loop/FrameLoop.h"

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
        // The scale only shrinks. A 640 x 960 frame on a usable area of 1280 x 720 is limited by
        // its height, 0.9 * 720 / 960 = 0.675, which gives a window of about 432 x 648. If the
        // display cannot be queried, the scale stays 1.
        scale = std::min({ 1.0f, kDisplayShare * float(usable.w) / frame.width,
            kDisplayShare * float(usable.h) / frame.height });
    }
    const int width = std::max(1, static_cast<int>(frame.width * scale));
    const int height = std::max(1, static_cast<int>(frame.height * scale));
    return SDL_CreateWindow("Skylark 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | flags);
}

int play(const CommandLine& options, sk::FakeClock* clock, SDL_Window* window, HostSession& session)
{
    WindowDrawing drawing = createWindowRenderer(options, window);
    if (!drawing.renderer) {
        std::fprintf(stderr, "skylark2: cannot draw into the window: %s\n", SDL_GetError());
        return 1;
    }
    sk::AudioEngine::install(sk::SdlMixerAudioEngine::open());
    sk::Director& director = sk::Director::shared();
    startRun(options);

    installSdlTextInput();
    WindowInput input(
        window, drawing.windowToFrame, [&session](bool background) { session.noteLifecycle(background); });
    sk::Renderer& renderer = *drawing.renderer;
    // The lambda refers to the renderer that drawing owns, so it may be called only until play
    // returns.
    session.setScreenshot([&renderer](const std::string& path) { return renderer.saveScreenshot(path); });
    // Real time in whole steps; the drawing waits for the display's vsync.
    sk::FrameLoop loop(clock);
    loop.setRenderer(&renderer);
    loop.setHooks(&session);
    RunWatch watch(options.autoplay, battleFrames(options));
    bool open = true;
    while (open && !director.isEnded() && !watch.finished() && !session.finished()) {
        // The text field is offered each event first, and what it takes does not reach input, so
        // Backspace in a field is not also the back key. When the session takes no player input,
        // the events are still drained, but only a quit has an effect.
        for (SDL_Event event; open && SDL_PollEvent(&event);)
            open = session.takesPlayerInput() ? feedSdlTextInput(event) || input.handle(event)
                                              : event.type != SDL_QUIT;
        if (!open) break;
        // When no frame was due, a short sleep keeps the loop from spinning at full load.
        if (loop.advanceToNow() == 0) SDL_Delay(1);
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
    // Stands as the failure status when no window could be opened.
    int status = 1;
    if (window) {
        status = play(options, clock, window, session);
        // The renderer belongs to a local of play, so it is already gone when its window is
        // destroyed.
        SDL_DestroyWindow(window);
    } else {
        std::fprintf(stderr, "skylark2: cannot open a window: %s\n", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

} // namespace desktop
