/*
 * Turns a picture name into a sprite frame, either by looking it up among the loaded sheet frames
 * (Plist) or by loading an image file and wrapping its texture in a frame (Local).
 */
#include "engine/ui/Picture.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace sk {

RefPtr<SpriteFrame> loadPicture(const std::string& name, TextureResType type)
{
    if (name.empty()) return nullptr;
    // Both caches write the log line for a missing picture.
    if (type == TextureResType::Plist)
        return RefPtr<SpriteFrame>(SpriteFrameCache::shared().spriteFrameByName(name));
    Texture2D* texture = TextureCache::shared().addImage(name);
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    // The frame covers the whole texture: a 64 by 32 image gives the rectangle (0, 0, 64, 32).
    return SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

} // namespace sk
