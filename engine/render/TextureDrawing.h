#pragma once
// How render textures draw: through a renderer aimed at the texture's pixels. By default
// PixelRenderer (no display library) draws into them in memory; a host with a GL context installs the GL
// drawing, so render textures draw into framebuffer objects. Either way the texture's memory
// holds the result after each drawing, which every renderer shows and a restore starts from.

#include "engine/render/Renderer.h"

#include <memory>

namespace sk {

class TextureDrawing {
public:
    virtual ~TextureDrawing() = default;

    // A renderer whose frame is `texture` (an RGBA memory texture; one frame pixel per texel,
    // top row first); after each endFrame the texture's pixels hold what it drew (the caller
    // marks the texture changed). Null when none can be made.
    virtual std::unique_ptr<Renderer> createFor(Texture2D& texture) = 0;

    static TextureDrawing& shared();
    // Null restores the software drawing.
    static void install(std::shared_ptr<TextureDrawing> drawing);
};

// Installs a drawing for its lifetime, then the software drawing again.
class ScopedTextureDrawing {
public:
    explicit ScopedTextureDrawing(std::shared_ptr<TextureDrawing> drawing)
    {
        TextureDrawing::install(std::move(drawing));
    }
    ~ScopedTextureDrawing() { TextureDrawing::install(nullptr); }
    ScopedTextureDrawing(const ScopedTextureDrawing&) = delete;
    ScopedTextureDrawing& operator=(const ScopedTextureDrawing&) = delete;
};

} // namespace sk
