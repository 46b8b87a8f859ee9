/*
 * Shows a rectangle of a texture as one quad. The creators and init functions turn a file, texture
 * or frame name into a SpriteFrame and end in init(SpriteFrame*), which hands it to
 * setDisplayFrame(). That copies the frame's values through show(), and getQuad() derives
 * positions and texture coordinates from them afresh for every draw. Size and trim therefore have
 * to be changed together, as the setters here do.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

#include <utility>

namespace sk {
namespace {

Rect wholeTexture(const Texture2D* texture)
{
    return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}

} // namespace

RefPtr<Sprite> Sprite::create()
{
    return createWithInit<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& file)
{
    Texture2D* texture = TextureCache::shared().addImage(file);
    return createWithTexture(texture, wholeTexture(texture));
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rect)
{
    return createWithTexture(TextureCache::shared().addImage(file), rect);
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture)
{
    return createWithTexture(texture, wholeTexture(texture));
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    // A null texture makes a null frame, which init() refuses, so a failed image load travels down
    // this chain without further checks.
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createWithInit<Sprite>(frame);
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

Sprite::Sprite()
{
    setAnchorPoint({ 0.5f, 0.5f });
}

bool Sprite::init(SpriteFrame* frame)
{
    // Only a missing frame fails; a frame that has no texture is accepted and draw() skips it.
    if (!frame || !Node::init()) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* texture = TextureCache::shared().addImage(file);
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    return init(SpriteFrameCache::shared().spriteFrameByName(name));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    return init(SpriteFrame::createWithTexture(texture, rect));
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    frame_.reset(frame);
    // A null frame is a valid way to empty the sprite: no texture, no trim and a zero content
    // size.
    if (!frame) {
        show(nullptr, {}, false, {});
        setContentSize({});
        return;
    }
    show(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset());
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name)
{
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name)) setDisplayFrame(frame);
}

void Sprite::setTexture(Texture2D* texture)
{
    // A null texture gives a null frame here, which empties the sprite.
    setDisplayFrame(SpriteFrame::createWithTexture(texture, wholeTexture(texture)));
}

void Sprite::setTextureRect(const Rect& rect)
{
    // Rotation and trim of the earlier frame are dropped, so the rectangle is taken as it lies in
    // the texture.
    show(texture_, rect, false, {});
    setContentSize(rect.size);
}

void Sprite::show(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset)
{
    texture_.reset(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
}

Sprite::Quad Sprite::getQuad() const
{
    const Size box = getContentSize();
    const Size size = rect_.size;
    // A flip mirrors the picture about the centre of the untrimmed box, so the trim offset changes
    // sign with it.
    const Vec2 offset(flipX_ ? -offset_.x : offset_.x, flipY_ ? -offset_.y : offset_.y);
    Quad quad;
    // Centres the trimmed picture in the box, then shifts it. A 60 by 40 picture in a 100 by 80
    // box with offset (5, -10) starts at (25, 10); flipped in x it starts at (15, 10).
    quad.rect = Rect(Vec2((box.width - size.width) / 2, (box.height - size.height) / 2) + offset, size);
    // The rectangle is still valid without a texture, but the coordinates below need the texture's
    // size.
    if (!texture_) return quad;

    // The picture's extent in the texture: a rotated one lies on its side there.
    const float tw = texture_->getContentSize().width;
    const float th = texture_->getContentSize().height;
    // A rotated 30 by 50 picture takes 50 by 30 pixels. Stored at (10, 20) in a 100 by 100
    // texture, it spans 0.1 to 0.6 across and 0.2 to 0.5 down.
    const float storedW = rotated_ ? size.height : size.width;
    const float storedH = rotated_ ? size.width : size.height;
    const float left = rect_.origin.x / tw;
    const float right = (rect_.origin.x + storedW) / tw;
    const float top = rect_.origin.y / th;
    const float bottom = (rect_.origin.y + storedH) / th;
    auto& [bl, br, tr, tl] = quad.uv;
    if (rotated_) {
        // Turned 90 degrees clockwise: the picture's top runs down the right side.
        bl = { left, top }, br = { left, bottom }, tr = { right, bottom }, tl = { right, top };
    } else {
        bl = { left, bottom }, br = { right, bottom }, tr = { right, top }, tl = { left, top };
    }
    // Flips exchange texture corners and leave the rectangle alone. They come after the rotation
    // is resolved, so x and y mean the upright picture's axes.
    if (flipX_) std::swap(bl, br), std::swap(tl, tr);
    if (flipY_) std::swap(bl, tl), std::swap(br, tr);
    return quad;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToFrame)
{
    const uint8_t opacity = getDisplayedOpacity();
    if (!texture_ || opacity == 0) return;
    const Quad q = getQuad();
    const Color4B color = vertexColor(getDisplayedColor(), opacity);
    const Rect& r = q.rect;
    // The corners go out in the same order as Quad::uv, lower left first and then
    // counterclockwise; the two must stay in step.
    renderer.drawQuad(texture_,
        { frameVertex(nodeToFrame, { r.getMinX(), r.getMinY() }, color, q.uv[0]),
            frameVertex(nodeToFrame, { r.getMaxX(), r.getMinY() }, color, q.uv[1]),
            frameVertex(nodeToFrame, { r.getMaxX(), r.getMaxY() }, color, q.uv[2]),
            frameVertex(nodeToFrame, { r.getMinX(), r.getMaxY() }, color, q.uv[3]) },
        BlendMode::Alpha);
}

} // namespace sk
