#pragma once
// The GL renderer in an SDL window: an OpenGL ES 2.0 context made through SDL (ES profile),
// frames drawn at the frame size into a texture, then shown scaled to fit the window's
// drawable (aspect kept, black bars where it differs), vsync'd. Mouse points map back
// through the same fit, so picture and touches agree at every window size.

#include "engine/render/GlesRenderer.h"

#include <memory>

struct SDL_Window;

namespace sk {

class GlWindowRenderer : public GlesRenderer {
public:
    // Asks SDL for what the window's context needs; call before the window is created.
    static void requestContextAttributes();
    // `window` (made with SDL_WINDOW_OPENGL, not owned) must outlive the renderer. Null when
    // no OpenGL ES 2.0 context can be had (SDL_GetError says why) or the renderer cannot start.
    static std::unique_ptr<GlWindowRenderer> create(SDL_Window* window, Size framePixels);
    ~GlWindowRenderer() override;

    // Shows the frame in the window.
    void endFrame() override;
    // A window point (as mouse events report them) to frame pixels.
    Vec2 windowToFrame(Vec2 windowPoint) const;

private:
    GlWindowRenderer(SDL_Window* window, void* context, Size framePixels);

    SDL_Window* window_;
    void* context_; // SDL_GLContext
};

} // namespace sk
