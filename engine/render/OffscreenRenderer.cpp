/*
 * Sets SDL's software renderer to work on a surface in memory, either its own or one laid over a
 * texture's pixels. Both constructors end in start(), and drawing then goes through the
 * SdlRenderer base; endFrame() and pixelAt() make SDL finish queued work so the surface can be
 * read.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>

namespace sk {

OffscreenRenderer::OffscreenRenderer(Size pixels)
    : surface_(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGBA32))
{
    start(pixels);
}

OffscreenRenderer::OffscreenRenderer(Texture2D& texture)
    // The surface only points at the texture's pixels; freeing it leaves them.
    : surface_(SDL_CreateRGBSurfaceWithFormatFrom(texture.getPixels(), texture.getPixelsWide(),
        texture.getPixelsHigh(), 32, texture.getPitch(), SDL_PIXELFORMAT_RGBA32))
{
    start(texture.getContentSize());
}

void OffscreenRenderer::start(Size pixels)
{
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer) {
        log("OffscreenRenderer: cannot create a %gx%g frame: %s", pixels.width, pixels.height,
            SDL_GetError());
        // Without a renderer attach() is not called, which is why the other methods test
        // sdlRenderer() before handing it to SDL.
        return;
    }
    attach(renderer, pixels);
}

OffscreenRenderer::~OffscreenRenderer()
{
    // The software renderer draws into the surface; it goes first (in the base).
    releaseRenderer();
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::endFrame()
{
    SdlRenderer::endFrame();
    // SDL may hold draw commands in a queue; this makes it carry them out on the surface.
    if (sdlRenderer()) SDL_RenderFlush(sdlRenderer());
}

Color4B OffscreenRenderer::pixelAt(int x, int y)
{
    flush();
    if (sdlRenderer()) SDL_RenderFlush(sdlRenderer());
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return { 0, 0, 0, 0 };
    // RGBA32 keeps the bytes in the order r, g, b, a on every platform, so they can be read one by
    // one.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return { p[0], p[1], p[2], p[3] };
}

} // namespace sk
