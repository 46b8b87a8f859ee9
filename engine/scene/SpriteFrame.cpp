/*
 * Builds frames from a texture file's name or from a texture at hand; the short forms fill in no
 * rotation, no trim and an original size equal to the rectangle's.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace sk {

RefPtr<SpriteFrame> SpriteFrame::create(const std::string& textureName, const Rect& rect)
{
    return create(textureName, rect, false, {}, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(
    const std::string& textureName, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    RefPtr<Texture2D> texture(TextureCache::shared().addImage(textureName));
    return makeRef<SpriteFrame>(std::move(texture), textureName, rect, rotated, offset, originalSize);
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, {}, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(
    Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    // Unlike the file form, which still returns a frame when its image is missing, this one
    // returns null, and callers rely on that to detect a failed load.
    if (!texture) return nullptr;
    return makeRef<SpriteFrame>(
        RefPtr<Texture2D>(texture), texture->getPath(), rect, rotated, offset, originalSize);
}

} // namespace sk
