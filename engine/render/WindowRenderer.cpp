/*
 * Draws the game into a fixed-size target texture and, at the end of each frame, copies that
 * texture scaled and centred into the window. The target stays bound between frames, so the
 * drawing inherited from SdlRenderer lands in it. The copy and the mouse mapping share one fitting
 * function, which keeps clicks aligned with the picture.
 */
#include "engine/render/WindowRenderer.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace sk {
namespace {

// The largest rectangle of the frame's aspect centred in `area`.
SDL_FRect fitted(Size frame, float areaW, float areaH)
{
    // The tighter side decides. An 800x600 frame in a 1600x900 area gives min(2, 1.5) = 1.5, so it
    // is shown 1200x900 at (200, 0).
    const float scale = std::min(areaW / frame.width, areaH / frame.height);
    const float w = frame.width * scale;
    const float h = frame.height * scale;
    return { (areaW - w) / 2, (areaH - h) / 2, w, h };
}

SDL_Renderer* createWindowRenderer(SDL_Window* window)
{
    if (!window) return nullptr;
    const Uint32 wanted = SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | wanted)) return r;
    log("WindowRenderer: no accelerated renderer (%s), drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

} // namespace

WindowRenderer::WindowRenderer(SDL_Window* window, Size framePixels)
    : window_(window)
{
    SDL_Renderer* renderer = createWindowRenderer(window);
    const int w = static_cast<int>(framePixels.width);
    const int h = static_cast<int>(framePixels.height);
    frame_ = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)
                      : nullptr;
    if (!frame_ || SDL_SetRenderTarget(renderer, frame_) != 0) {
        log("WindowRenderer: cannot create a %dx%d frame: %s", w, h, SDL_GetError());
        if (frame_) SDL_DestroyTexture(frame_);
        if (renderer) SDL_DestroyRenderer(renderer);
        // The destructor tests frame_, so it must not keep the destroyed texture; attach is
        // reached only when both renderer and frame work.
        frame_ = nullptr;
        return;
    }
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE); // the frame is opaque
    attach(renderer, framePixels);
}

WindowRenderer::~WindowRenderer()
{
    // This body runs before the SdlRenderer destructor, so the frame goes before anything the base
    // class tears down.
    if (frame_) SDL_DestroyTexture(frame_);
}

void WindowRenderer::endFrame()
{
    SdlRenderer::endFrame();
    SDL_Renderer* renderer = sdlRenderer();
    if (!renderer) return;
    // The output size is the window's only once the frame is no longer the target: asked
    // before, it is the frame's own, and the frame would be copied 1:1 at the top left.
    SDL_SetRenderTarget(renderer, nullptr);
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_FRect shown = fitted(getOutputSize(), static_cast<float>(outW), static_cast<float>(outH));
    SDL_RenderCopyF(renderer, frame_, nullptr, &shown);
    SDL_RenderPresent(renderer);
    // Bound again so that the next frame's drawing goes into the texture and not the window.
    SDL_SetRenderTarget(renderer, frame_);
}

Vec2 WindowRenderer::windowToFrame(Vec2 windowPoint) const
{
    int w = 0;
    int h = 0;
    // Mouse events use window units, which can differ from output pixels on high-density displays,
    // so the window size is asked here.
    SDL_GetWindowSize(window_, &w, &h);
    const Size frame = getOutputSize();
    const SDL_FRect shown = fitted(frame, static_cast<float>(w), static_cast<float>(h));
    // A window without width or height scales the frame to nothing, and the division below would
    // be by zero.
    if (shown.w <= 0 || shown.h <= 0) return {};
    // With the 800x600 frame in a 1600x900 window, x = 800 maps to (800 - 200) * 800 / 1200 = 400,
    // the middle.
    return { (windowPoint.x - shown.x) * frame.width / shown.w,
        (windowPoint.y - shown.y) * frame.height / shown.h };
}

} // namespace sk
