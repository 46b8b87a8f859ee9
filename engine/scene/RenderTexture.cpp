/*
 * Keeps a texture, a renderer that draws into it and a child sprite that shows it, all made in
 * init(). clear() and drawNode() each run a complete frame on that renderer and then tell the
 * texture its content changed. Neither checks the members, so init() must have succeeded first.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/TextureDrawing.h"

namespace sk {

RefPtr<RenderTexture> RenderTexture::create(int width, int height)
{
    return createWithInit<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height)
{
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    const Size size(static_cast<float>(width), static_cast<float>(height));
    texture_ = Texture2D::createEmpty(width, height);
    if (!texture_) return false;
    renderer_ = TextureDrawing::shared().createFor(*texture_);
    if (!renderer_) return false;
    sprite_ = Sprite::createWithTexture(texture_);
    if (!sprite_) return false;
    setContentSize(size);
    setAnchorPoint({ 0.5f, 0.5f });
    sprite_->setPosition(size.width / 2, size.height / 2);
    addChild(sprite_);
    return true;
}

void RenderTexture::clear(Color4F color)
{
    renderer_->beginFrame();
    renderer_->clear(toColor4B(color));
    renderer_->endFrame();
    texture_->contentChanged();
}

void RenderTexture::drawNode(Node& node)
{
    const Node* parent = node.getParent();
    // The node's own transform is left out here because visit() takes the parent's transform and
    // adds the node's own.
    const AffineTransform parentToDesign
        = parent ? parent->nodeToWorldTransform() : AffineTransform::identity();
    // Design points to texture pixels: y turns downwards.
    const AffineTransform designToTexture { 1, 0, 0, -1, 0, getContentSize().height };
    // With a height of 100, design y 0 lands on texture y 100, the bottom edge, and y 100 on the
    // top.
    renderer_->beginFrame();
    node.visit(*renderer_, designToTexture * parentToDesign);
    renderer_->endFrame();
    texture_->contentChanged();
}

Color4B RenderTexture::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= texture_->getPixelsWide() || y >= texture_->getPixelsHigh())
        return { 0, 0, 0, 0 };
    // Rows are stepped by the pitch in bytes, pixels by four bytes.
    const uint8_t* p = texture_->getPixels() + texture_->getPitch() * y + x * 4;
    return { p[0], p[1], p[2], p[3] };
}

} // namespace sk
