#pragma once
// SDL events of the game window in terms of the game: the left mouse button and
// real fingers are the finger (touches at design points), Esc and Backspace the
// back key, minimising and restoring the window the background and foreground
// steps, closing it the end of the run.

#include "engine/base/Geometry.h"
#include "engine/input/TouchDispatcher.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <functional>
#include <map>

namespace desktop {

class WindowInput {
public:
    // Window points (as SDL reports them) to frame pixels.
    using ToFrame = std::function<sk::Vec2(sk::Vec2 windowPoint)>;

    // Told after the app went to the background (true) or came back (false).
    using Lifecycle = std::function<void(bool background)>;

    // `window` (not owned) gives the size that finger positions are fractions of.
    WindowInput(SDL_Window* window, ToFrame toFrame, Lifecycle lifecycle = {})
        : window_(window)
        , toFrame_(std::move(toFrame))
        , lifecycle_(std::move(lifecycle))
    {
    }

    // Passes one event on; false once the window has been closed.
    bool handle(const SDL_Event& event);

private:
    void mouse(const SDL_Event& event);
    void finger(const SDL_TouchFingerEvent& event);
    void window(const SDL_WindowEvent& event);
    // Posts a touch at a frame pixel; a touch that would begin outside the frame
    // (in the window's black bars) is dropped. True when posted.
    bool touch(sk::TouchPhase phase, int id, sk::Vec2 framePixel);

    SDL_Window* window_;
    ToFrame toFrame_;
    Lifecycle lifecycle_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_; // SDL finger -> touch id (the mouse is 0)
    int nextFingerId_ = 1;
    bool minimised_ = false;
};

} // namespace desktop
