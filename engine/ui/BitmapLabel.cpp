/*
 * Holds text and wrapping settings and hands them to a bitmap-font label once a font is set.
 * Setters store values and invalidate the layout; updateLayout then applies them and takes the
 * label's size.
 */
#include "engine/ui/BitmapLabel.h"

namespace sk {

RefPtr<BitmapLabel> BitmapLabel::create()
{
    return createWithInit<BitmapLabel>();
}

void BitmapLabel::setFntFile(const std::string& fntFile)
{
    // If creation fails, label_ stays null and a later call tries again with the stored text.
    if (label_) {
        label_->setFntFile(fntFile);
    } else if (const RefPtr<LabelBMFont> label = LabelBMFont::create(text_, fntFile)) {
        label->setAnchorPoint({ 0, 0 });
        label_ = label;
        addVisual(label);
    }
    invalidateLayout();
}

void BitmapLabel::setText(const std::string& text)
{
    text_ = text;
    invalidateLayout();
}

void BitmapLabel::setWrapWidth(float width, TextHAlignment alignment)
{
    wrapWidth_ = width;
    alignment_ = alignment;
    invalidateLayout();
}

void BitmapLabel::updateLayout()
{
    if (!label_) return;
    // Width, alignment and text go in before the size is read, since the size must reflect them.
    label_->setWidth(wrapWidth_);
    label_->setAlignment(alignment_);
    label_->setString(text_);
    setContentSize(label_->getContentSize());
}

} // namespace sk
