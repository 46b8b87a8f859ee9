#include "engine/scene/SpriteFrame.h"

namespace sk {

RefPtr<SpriteFrame> SpriteFrame::create(const std::string& textureName, const Rect& rect)
{
    return create(textureName, rect, false, {}, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(
    const std::string& textureName, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    return makeRef<SpriteFrame>(textureName, rect, rotated, offset, originalSize);
}

} // namespace sk
