#pragma once
// A picture inside a texture (a sheet image) shown by a sprite.
//
// `rect` is the picture's rectangle in texture pixels, origin at the top left,
// sized upright; a rotated frame is stored in the texture turned 90 degrees
// clockwise, so it covers rect.size.height x rect.size.width texture pixels there.
// `offset` (y up) is the centre of the trimmed picture minus the centre of the
// untrimmed one, `originalSize` the untrimmed size: a sprite's content size.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace sk {

class SpriteFrame : public Ref {
public:
    // An untrimmed frame of the texture file `textureName` (loaded through the
    // texture cache; a frame whose file is missing has no texture and draws nothing).
    static RefPtr<SpriteFrame> create(const std::string& textureName, const Rect& rect);
    static RefPtr<SpriteFrame> create(
        const std::string& textureName, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    static RefPtr<SpriteFrame> createWithTexture(Texture2D* texture, const Rect& rect);
    static RefPtr<SpriteFrame> createWithTexture(
        Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    SpriteFrame(RefPtr<Texture2D> texture, std::string textureName, Rect rect, bool rotated, Vec2 offset,
        Size originalSize)
        : texture_(std::move(texture))
        , textureName_(std::move(textureName))
        , rect_(rect)
        , rotated_(rotated)
        , offset_(offset)
        , originalSize_(originalSize)
    {
    }

    Texture2D* getTexture() const { return texture_; }
    const std::string& getTextureName() const { return textureName_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    // The name it was registered under in the frame cache ("" for unnamed frames).
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    RefPtr<Texture2D> texture_;
    std::string textureName_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

} // namespace sk
