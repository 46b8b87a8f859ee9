/*
 * Turns SDL events into calls on the shared Director and Application. handle() sorts events by
 * type, and mouse() and finger() both end in touch(), which checks the frame bounds and converts
 * to design points. A touch is remembered only if its Began was posted, so moves and releases that
 * follow a dropped press are dropped too.
 */
#include "desktop/WindowInput.h"

#include "engine/loop/Application.h"
#include "engine/loop/Director.h"

namespace desktop {

bool WindowInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        // Only SDL_QUIT gives false; events that nothing here uses still give true, so the caller
        // keeps running.
        return false;
    case SDL_WINDOWEVENT:
        window(event.window);
        return true;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        // Key repeats are skipped, so holding the key down posts one back key rather than a
        // stream.
        if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK))
            sk::Director::shared().postBackKey();
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        mouse(event);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event.tfinger);
        return true;
    default:
        return true;
    }
}

void WindowInput::mouse(const SDL_Event& event)
{
    // Fingers come as finger events; SDL's mouse copies of them would double every touch.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        touch(sk::TouchPhase::Moved, 0, toFrame_({ float(event.motion.x), float(event.motion.y) }));
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const sk::Vec2 pixel = toFrame_({ float(button.x), float(button.y) });
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Takes the result of touch(): a press outside the frame leaves this false, and the drag
        // and release after it are ignored.
        if (!mouseDown_) mouseDown_ = touch(sk::TouchPhase::Began, 0, pixel);
    } else if (mouseDown_) {
        touch(sk::TouchPhase::Ended, 0, pixel);
        mouseDown_ = false;
    }
}

void WindowInput::finger(const SDL_TouchFingerEvent& event)
{
    // SDL gives finger positions as fractions of the window, so 0.5 across an 800-point window is
    // 400. The size is read at each event, which keeps this right after a resize.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const sk::Vec2 pixel = toFrame_({ event.x * float(width), event.y * float(height) });
    const auto known = fingers_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // An id is used up only when the touch was posted, and it is not handed out again after
        // the finger lifts.
        if (known == fingers_.end() && touch(sk::TouchPhase::Began, nextFingerId_, pixel))
            fingers_[event.fingerId] = nextFingerId_++;
        return;
    }
    if (known == fingers_.end()) return;
    const int id = known->second;
    // The id was copied out above because erasing invalidates the iterator.
    if (event.type == SDL_FINGERUP) fingers_.erase(known);
    touch(event.type == SDL_FINGERUP ? sk::TouchPhase::Ended : sk::TouchPhase::Moved, id, pixel);
}

void WindowInput::window(const SDL_WindowEvent& event)
{
    sk::Application* app = sk::Application::shared();
    // The flag pairs the two steps: a repeated minimise, or a restore without a minimise, does
    // nothing.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        if (app) app->enterBackground();
        if (lifecycle_) lifecycle_(true);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
        minimised_ = false;
        if (app) app->enterForeground();
        if (lifecycle_) lifecycle_(false);
    }
}

bool WindowInput::touch(sk::TouchPhase phase, int id, sk::Vec2 framePixel)
{
    sk::Director& director = sk::Director::shared();
    const sk::Size frame = director.getFrameSize();
    const bool inside
        = framePixel.x >= 0 && framePixel.y >= 0 && framePixel.x < frame.width && framePixel.y < frame.height;
    // Only Began is refused outside the frame. Moved and Ended pass, so a drag that leaves the
    // frame still gets its end.
    if (phase == sk::TouchPhase::Began && !inside) return false;
    director.postTouch(phase, id, director.convertFrameToDesign(framePixel));
    return true;
}

} // namespace desktop
