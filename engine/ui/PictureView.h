#pragma once
// Shows a picture stretched over the node's content size (lower-left anchored):
// as one sprite, or, with scale-9 on, as nine sprites whose corners keep their
// size while the edges and the middle stretch. Cap insets give the stretchable
// middle in pixels of the untrimmed picture (origin top left); empty insets take
// the middle third. A trimmed sheet frame nine-slices as its untrimmed picture
// would, the trimmed-away border transparent. Nine-slicing expects unrotated
// frames (the sheet packer never rotates). Colour and opacity tint the pieces.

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
    // Shows picture cell `cell` (untrimmed picture pixels) stretched over `target`.
    void showCell(Sprite& sprite, const Rect& cell, const Rect& target) const;

    RefPtr<SpriteFrame> frame_;
    bool scale9_ = false;
    Rect capInsets_;
    std::vector<Sprite*> pieces_; // children
};

} // namespace sk
