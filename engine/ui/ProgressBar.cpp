/*
 * Shows part of a bar picture by cutting the frame's rectangle, so the picture is uncovered and
 * not squeezed as the percentage changes. The setters store their value and end in refresh(),
 * which works out the sprite's frame, position and scale anew. The widget follows the picture's
 * size until setContentSize() is called, and keeps the given size from then on.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace sk {

RefPtr<ProgressBar> ProgressBar::create()
{
    return createWithInit<ProgressBar>();
}

bool ProgressBar::init()
{
    const RefPtr<Sprite> bar = Sprite::create();
    bar->setAnchorPoint({ 0, 0 });
    bar_ = bar;
    addVisual(bar);
    return true;
}

void ProgressBar::loadTexture(const std::string& name, TextureResType type)
{
    frame_ = loadPicture(name, type);
    // Calls the Node version on purpose: the override would set sizeSet_, and later pictures could
    // no longer size the widget.
    if (!sizeSet_) Node::setContentSize(frame_ ? frame_->getOriginalSize() : Size());
    refresh();
}

void ProgressBar::setPercent(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
    refresh();
}

void ProgressBar::setDirection(ProgressBarDirection direction)
{
    direction_ = direction;
    refresh();
}

void ProgressBar::setContentSize(const Size& size)
{
    sizeSet_ = true;
    Node::setContentSize(size);
    // The sprite exists only once init() has run, and refresh() dereferences it.
    if (bar_) refresh();
}

void ProgressBar::refresh()
{
    const float share = static_cast<float>(percent_) / 100.0f;
    bar_->setVisible(frame_ && share > 0);
    if (!frame_ || share <= 0) return;
    const Rect& full = frame_->getRect();
    const Size size = getContentSize();
    const bool fromRight = direction_ == ProgressBarDirection::Right;
    // Filling from the right at 25 percent, a frame 200 wide in a widget 400 wide has cut = 150:
    // the last 50 pixels are shown at x = 300 with scale 2, covering 300 to 400.
    const float cut = full.size.width * (1 - share);
    bar_->setDisplayFrame(SpriteFrame::createWithTexture(frame_->getTexture(),
        Rect(full.getMinX() + (fromRight ? cut : 0), full.getMinY(), full.size.width * share,
            full.size.height)));
    bar_->setPosition(fromRight ? size.width * (1 - share) : 0, 0);
    // Uses the full width, not the cut one, so the scale is the same at every percentage.
    bar_->setScale(full.size.width > 0 ? size.width / full.size.width : 0,
        full.size.height > 0 ? size.height / full.size.height : 0);
}

} // namespace sk
