#pragma once
// Render textures on the GPU: each draws through a GL renderer aimed at a framebuffer object of
// its size, and every frame it finishes is read back into the texture's pixels, so the picture
// survives a lost context and every renderer can show it. After a restore (or when new) the
// framebuffer starts from those pixels, so drawing goes on over what the texture showed.
// Needs the GL context current wherever render textures draw (the game thread).

#include "engine/render/TextureDrawing.h"

#include <vector>

namespace sk {

class GlesTextureRenderer;

class GlesTextureDrawing : public TextureDrawing {
public:
    ~GlesTextureDrawing() override;
    std::unique_ptr<Renderer> createFor(Texture2D& texture) override;
    // A new context is current: every live texture renderer makes its GL objects again.
    void restoreGraphics();

private:
    friend class GlesTextureRenderer;
    std::vector<GlesTextureRenderer*> live_;
};

} // namespace sk
