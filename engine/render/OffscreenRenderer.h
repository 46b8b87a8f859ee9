#pragma once
// Draws into an RGBA surface in memory with SDL's software renderer: needs no
// display and no SDL video set-up. Headless runs, screenshots, render textures
// and picture tests draw through it.

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace sk {

class Texture2D;

class OffscreenRenderer : public SdlRenderer {
public:
    // A frame of `pixels`, cleared to transparent black.
    explicit OffscreenRenderer(Size pixels);
    // A frame that is `texture`'s pixels (shared, not copied).
    explicit OffscreenRenderer(Texture2D& texture);
    ~OffscreenRenderer() override;

    void endFrame() override;
    // The frame pixel at column x, row y (top row 0); transparent black outside.
    Color4B pixelAt(int x, int y);
    // The frame itself (RGBA32), always up to date after endFrame().
    SDL_Surface* getSurface() const { return surface_; }

private:
    void start(Size pixels);

    SDL_Surface* surface_;
};

} // namespace sk
