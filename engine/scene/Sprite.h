#pragma once
// A node that shows one sprite frame, centred on its position by default.
// Its content size is the frame's original (untrimmed) size.

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace sk {

class Sprite : public Node {
public:
    static RefPtr<Sprite> create();
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    Sprite();
    using Node::init;
    bool init(SpriteFrame* frame);

    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* getDisplayFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_ == frame; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

private:
    RefPtr<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace sk
