/*
 * Draws into textures by way of GL framebuffers and copies each finished frame back into the
 * texture's own pixels. GlesTextureDrawing makes the renderers and lists the live ones, so that a
 * new context can be announced to each. The renderers add and remove themselves, and either side
 * may be destroyed first.
 */
#include "engine/render/GlesTextureDrawing.h"

#include "engine/render/GlesRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace sk {

class GlesTextureRenderer : public GlesRenderer {
public:
    GlesTextureRenderer(Texture2D& texture, GlesTextureDrawing& drawing)
        : GlesRenderer(texture.getContentSize(), Target::Texture)
        , texture_(&texture)
        , drawing_(&drawing)
    {
        drawing.live_.push_back(this);
    }

    ~GlesTextureRenderer() override
    {
        if (drawing_) std::erase(drawing_->live_, this);
    }

    void beginFrame() override
    {
        GlesRenderer::beginFrame();
        if (!startsFromPixels_) return;
        // A new framebuffer holds nothing yet: it starts from the picture the texture keeps.
        const Size size = getOutputSize();
        const Color4B white { 255, 255, 255, 255 };
        // Replace copies alpha as it is; blending would weight the kept picture by it.
        drawQuad(texture_,
            { { { { 0, 0 }, white, { 0, 0 } }, { { size.width, 0 }, white, { 1, 0 } },
                { { size.width, size.height }, white, { 1, 1 } }, { { 0, size.height }, white, { 0, 1 } } } },
            BlendMode::Replace);
        startsFromPixels_ = false;
    }

    void endFrame() override
    {
        GlesRenderer::endFrame();
        if (!isReady()) return; // nothing was drawn: the pixels stay as they were
        const std::vector<uint8_t> frame = readFrame();
        // The frame's rows are packed while the texture's lie a pitch apart, hence the copy row by
        // row.
        const auto row = static_cast<size_t>(texture_->getPixelsWide()) * 4;
        for (int y = 0; y < texture_->getPixelsHigh(); ++y)
            std::memcpy(texture_->getPixels() + texture_->getPitch() * y,
                frame.data() + row * static_cast<size_t>(y), row);
    }

    void restore()
    {
        restoreGraphics();
        // The new framebuffer lacks the picture, so the next beginFrame() paints the kept pixels
        // again.
        startsFromPixels_ = true;
    }

    void drawingGone() { drawing_ = nullptr; }

private:
    RefPtr<Texture2D> texture_;
    GlesTextureDrawing* drawing_;
    bool startsFromPixels_ = true;
};

// Cuts the back pointers, so that a renderer outliving this object does not reach into live_ when
// it is destroyed.
GlesTextureDrawing::~GlesTextureDrawing()
{
    for (GlesTextureRenderer* renderer : live_)
        renderer->drawingGone();
}

std::unique_ptr<Renderer> GlesTextureDrawing::createFor(Texture2D& texture)
{
    auto renderer = std::make_unique<GlesTextureRenderer>(texture, *this);
    // A renderer that failed has already put itself in live_; destroying it on this return takes
    // it out again.
    if (!renderer->isReady()) return nullptr;
    return renderer;
}

void GlesTextureDrawing::restoreGraphics()
{
    for (GlesTextureRenderer* renderer : live_)
        renderer->restore();
}

} // namespace sk
