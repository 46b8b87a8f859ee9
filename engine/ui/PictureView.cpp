/*
 * Draws one frame over the node's content area with a growing pool of child sprites. Each setter
 * stores its value and calls rebuild(), which lays everything out again from the stored state, so
 * the setters may come in any order. Plain mode stretches the frame over the first sprite; scale-9
 * mode cuts the untrimmed picture into nine cells and lets showCell() place the part of each that
 * the texture really holds. Sprites that a layout does not need are hidden and kept for later.
 */
#include "engine/ui/PictureView.h"

#include <algorithm>

namespace sk {
namespace {

// Where the frame's (trimmed) texture rectangle lies in the untrimmed picture:
// picture pixels, origin top left.
Rect trimmedArea(const SpriteFrame& frame)
{
    const Size trimmed = frame.getRect().size;
    const Size picture = frame.getOriginalSize();
    // Trimmed rectangles are centred and then shifted by the offset, whose y points up while the
    // result's y points down, hence the minus. A 100 by 100 picture trimmed to 60 by 40 with
    // offset (10, 5) gives x = 20 + 10 = 30 and y = 30 - 5 = 25.
    return { (picture.width - trimmed.width) / 2 + frame.getOffset().x,
        (picture.height - trimmed.height) / 2 - frame.getOffset().y, trimmed.width, trimmed.height };
}

} // namespace

RefPtr<PictureView> PictureView::create()
{
    return createWithInit<PictureView>();
}

PictureView::PictureView()
{
    setAnchorPoint({ 0, 0 });
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void PictureView::setFrame(SpriteFrame* frame)
{
    frame_.reset(frame);
    rebuild();
}

Size PictureView::getNaturalSize() const
{
    return frame_ ? frame_->getOriginalSize() : Size();
}

void PictureView::setScale9Enabled(bool enabled)
{
    scale9_ = enabled;
    rebuild();
}

void PictureView::setCapInsets(const Rect& insets)
{
    capInsets_ = insets;
    rebuild();
}

void PictureView::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    rebuild();
}

Sprite* PictureView::piece(size_t index)
{
    // Adds at most one sprite per call, so indices have to be asked for in order from 0, as
    // rebuild() does.
    if (index >= pieces_.size()) {
        const RefPtr<Sprite> sprite = Sprite::create();
        sprite->setAnchorPoint({ 0, 0 });
        addChild(sprite);
        pieces_.push_back(sprite);
    }
    return pieces_[index];
}

void PictureView::stretch(Sprite& sprite, SpriteFrame* frame, const Rect& target)
{
    sprite.setDisplayFrame(frame);
    // Scales by the untrimmed size, which is what the frame stands for: a source 50 wide over a
    // target 200 wide gives 4. An empty source gets scale 0 instead of a division by zero.
    const Size source = frame->getOriginalSize();
    sprite.setPosition(target.origin);
    sprite.setScale(source.width > 0 ? target.size.width / source.width : 0,
        source.height > 0 ? target.size.height / source.height : 0);
    sprite.setVisible(target.size.width > 0 && target.size.height > 0);
}

void PictureView::showCell(Sprite& sprite, const Rect& cell, const Rect& target) const
{
    // Of the cell, only what trimming kept is in the texture; the rest is transparent.
    const Rect kept = trimmedArea(*frame_);
    const Rect shown = cell.intersection(kept);
    // Also catches empty cells, such as the left column when the insets start at x = 0, so the
    // divisions by the cell's size below only see positive values.
    if (shown.size.width <= 0 || shown.size.height <= 0) {
        sprite.setVisible(false);
        return;
    }
    const Rect& r = frame_->getRect();
    // Moves from picture pixels to texture pixels, where the corner of `kept` matches the corner
    // of `r`. With `kept` starting at x = 30, `r` at 200 and `shown` at 40, the source starts at
    // 210.
    const Rect source(r.getMinX() + shown.getMinX() - kept.getMinX(),
        r.getMinY() + shown.getMinY() - kept.getMinY(), shown.size.width, shown.size.height);
    // The shown part's place in the target: picture rows run down, node rows up.
    const float sx = target.size.width / cell.size.width;
    const float sy = target.size.height / cell.size.height;
    // For a cell of rows 0 to 30 over target y 70 to 100, with rows 10 to 30 kept, the part starts
    // at 100 - 30 = 70 and is 20 high; the 10 points above it stay empty.
    const Rect part(target.getMinX() + (shown.getMinX() - cell.getMinX()) * sx,
        target.getMaxY() - (shown.getMaxY() - cell.getMinY()) * sy, shown.size.width * sx,
        shown.size.height * sy);
    stretch(sprite, SpriteFrame::createWithTexture(frame_->getTexture(), source), part);
}

void PictureView::rebuild()
{
    size_t used = 0;
    const Size size = getContentSize();
    if (frame_ && !scale9_) {
        stretch(*piece(used++), frame_, Rect(0, 0, size.width, size.height));
    } else if (frame_) {
        const Size picture = frame_->getOriginalSize();
        Rect middle = capInsets_;
        if (middle.size.width <= 0 || middle.size.height <= 0)
            middle = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
        // Source columns and rows in untrimmed picture pixels (rows from the top).
        const float srcX[] = { 0, middle.getMinX(), middle.getMaxX(), picture.width };
        const float srcY[] = { 0, middle.getMinY(), middle.getMaxY(), picture.height };
        const float left = srcX[1];
        const float right = srcX[3] - srcX[2];
        const float top = srcY[1];
        const float bottom = srcY[3] - srcY[2];
        // Target columns left to right and rows top to bottom, in node points (y up).
        const float dstX[] = { 0, left, std::max(left, size.width - right), size.width };
        // The max() keeps the middle from turning negative in a small node. With borders of 30 and
        // a height of 50 the edges are 50, 30, 30, 0: the middle row vanishes and the top row
        // shrinks to 20. At height 200 they are 200, 170, 30, 0.
        const float dstY[] = { size.height, std::max(bottom, size.height - top), bottom, 0 };
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const Rect cell(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
                // A rectangle's origin is its lower edge, which for a row counted from the top is
                // the next entry of dstY.
                const Rect target(
                    dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]);
                showCell(*piece(used++), cell, target);
            }
        }
    }
    // Going from scale-9 to plain leaves eight sprites to hide; without a frame `used` is 0 and
    // all of them are hidden.
    for (size_t i = used; i < pieces_.size(); ++i)
        pieces_[i]->setVisible(false);
}

} // namespace sk
