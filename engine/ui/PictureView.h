#pragma once
// Shows a picture stretched over the node's content size (lower-left anchored):
// as one sprite, or, with scale-9 on, as nine sprites whose corners keep their
// size while the edges and the middle stretch. Cap insets give the stretchable
// middle in picture pixels (origin top left); empty insets take the middle third.
// Nine-slicing cuts the frame's texture rectangle, so it expects untrimmed,
// unrotated pictures (image files always are). Colour and opacity tint the pieces.

#include "engine/scene/Sprite.h"
#include "engine/ui/Picture.h"

#include <vector>

namespace sk {

class PictureView : public Node {
public:
    static RefPtr<PictureView> create();
    PictureView();

    void setFrame(SpriteFrame* frame);
    SpriteFrame* getFrame() const { return frame_; }
    // The picture's own size; (0, 0) without a picture.
    Size getNaturalSize() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);

    void setContentSize(const Size& size) override;

private:
    void rebuild();
    Sprite* piece(size_t index);
    static void stretch(Sprite& sprite, SpriteFrame* frame, const Rect& target);

    RefPtr<SpriteFrame> frame_;
    bool scale9_ = false;
    Rect capInsets_;
    std::vector<Sprite*> pieces_; // children
};

} // namespace sk
