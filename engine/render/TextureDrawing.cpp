/*
 * Holds one process-wide drawing that makes renderers aimed at textures, and creates the software
 * one when it is asked for while none is installed.
 */
#include "engine/render/TextureDrawing.h"

#include "engine/render/PixelRenderer.h"
#include "engine/render/Texture2D.h"

namespace sk {
namespace {

class SoftwareTextureDrawing : public TextureDrawing {
public:
    std::unique_ptr<Renderer> createFor(Texture2D& texture) override
    {
        auto renderer = std::make_unique<PixelRenderer>(texture);
        if (!renderer->isReady()) return nullptr;
        return renderer;
    }
};

std::shared_ptr<TextureDrawing>& installed()
{
    static std::shared_ptr<TextureDrawing> drawing;
    return drawing;
}

} // namespace

TextureDrawing& TextureDrawing::shared()
{
    if (!installed()) installed() = std::make_shared<SoftwareTextureDrawing>();
    // The slot shares ownership, so this reference can dangle once another install replaces the
    // drawing; fetch it again instead of storing it.
    return *installed();
}

void TextureDrawing::install(std::shared_ptr<TextureDrawing> drawing)
{
    installed() = std::move(drawing);
}

} // namespace sk
