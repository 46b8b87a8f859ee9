#pragma once
// A rectangle of a texture (a sheet image) shown by a sprite. `offset` and
// `originalSize` describe the trimmed-away border of the source picture.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace sk {

class SpriteFrame : public Ref {
public:
    // An untrimmed frame: original size = rect size, no offset.
    static RefPtr<SpriteFrame> create(const std::string& textureName, const Rect& rect);
    static RefPtr<SpriteFrame> create(
        const std::string& textureName, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    SpriteFrame(std::string textureName, Rect rect, bool rotated, Vec2 offset, Size originalSize)
        : textureName_(std::move(textureName))
        , rect_(rect)
        , rotated_(rotated)
        , offset_(offset)
        , originalSize_(originalSize)
    {
    }

    const std::string& getTextureName() const { return textureName_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    std::string textureName_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace sk
