#pragma once
// Draws into an SDL window the host has opened. Frames are drawn at the frame
// size into an off-screen target, then shown scaled to fit the window (keeping
// the aspect, black bars where it differs), so resizing the window never changes
// what the game draws. Vsync'd; the accelerated renderer is preferred, SDL's
// software one taken when there is none.

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace sk {

class WindowRenderer : public SdlRenderer {
public:
    // `window` is not owned and must outlive the renderer. Check isReady().
    WindowRenderer(SDL_Window* window, Size framePixels);
    ~WindowRenderer() override;

    // Shows the frame in the window.
    void endFrame() override;
    // A window point (as mouse events report them) to frame pixels; points in the
    // bars map outside the frame.
    Vec2 windowToFrame(Vec2 windowPoint) const;

private:
    SDL_Window* window_;
    SDL_Texture* frame_ = nullptr;
};

} // namespace sk
