/*
 * Wraps a vector-font label as a widget. Setters pass values straight to the label, and those that
 * invalidate the layout leave updateLayout to copy the label's size to the widget later.
 */
#include "engine/ui/Label.h"

namespace sk {

namespace {

constexpr const char* kDefaultFont = "arial";
constexpr float kDefaultSize = 20;

} // namespace

RefPtr<Label> Label::create()
{
    return createWithInit<Label>();
}

bool Label::init()
{
    const RefPtr<LabelTTF> label = LabelTTF::create("", kDefaultFont, kDefaultSize);
    label->setAnchorPoint({ 0, 0 });
    label_ = label;
    addVisual(label);
    // Lets the widget take the label's size even if no setter is called.
    invalidateLayout();
    return true;
}

void Label::setText(const std::string& text)
{
    label_->setString(text);
    invalidateLayout();
}

void Label::setFontName(const std::string& fontName)
{
    label_->setFontName(fontName);
    invalidateLayout();
}

void Label::setFontSize(float size)
{
    label_->setFontSize(size);
    invalidateLayout();
}

void Label::setTextAreaSize(Size size)
{
    label_->setDimensions(size);
    invalidateLayout();
}

void Label::setTextHorizontalAlignment(TextHAlignment alignment)
{
    // Leaves the layout valid: updateLayout copies only the size, and the alignment is already
    // with the label.
    label_->setHorizontalAlignment(alignment);
}

void Label::setTextVerticalAlignment(TextVAlignment alignment)
{
    label_->setVerticalAlignment(alignment);
}

void Label::updateLayout()
{
    setContentSize(label_->getContentSize());
}

} // namespace sk
