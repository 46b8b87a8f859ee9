#pragma once
// A node that shows one picture: a whole texture, a rectangle of one, or a sprite
// frame of a sheet. Centred on its position by default; its content size is the
// frame's original (untrimmed) size. Tint is the node colour, which multiplies
// the texels; opacity multiplies their alpha.

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <array>
#include <string>

namespace sk {

class Sprite : public Node {
public:
    // The picture in node space: `rect` (y up) and the texture coordinates of its
    // corners in the order lower left, lower right, upper right, upper left.
    struct Quad {
        Rect rect;
        std::array<Vec2, 4> uv;
    };

    static RefPtr<Sprite> create();
    // The whole image file (through the texture cache); null when it cannot be loaded.
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> create(const std::string& file, const Rect& rect);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; null when there is none of that name.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    Sprite();
    using Node::init;
    bool init(SpriteFrame* frame);
    // For subclasses' own init functions; each is false when the picture is missing.
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Shows the frame (its texture, rectangle and trim); content size becomes its original size.
    void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    // Ignored when the cache has no frame of that name.
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getDisplayFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_ == frame; }

    // Shows the whole texture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // Shows `rect` (texture pixels, origin top left) of the current texture,
    // untrimmed; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    Quad getQuad() const;
    void draw(Renderer& renderer, const AffineTransform& nodeToFrame) override;

private:
    void show(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset);

    RefPtr<SpriteFrame> frame_;
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace sk
