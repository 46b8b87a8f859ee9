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
    refresh();
    return true;
}

void Label::setText(const std::string& text)
{
    label_->setString(text);
    refresh();
}

void Label::setFontName(const std::string& fontName)
{
    label_->setFontName(fontName);
    refresh();
}

void Label::setFontSize(float size)
{
    label_->setFontSize(size);
    refresh();
}

void Label::setTextAreaSize(Size size)
{
    label_->setDimensions(size);
    refresh();
}

void Label::setTextHorizontalAlignment(TextHAlignment alignment)
{
    label_->setHorizontalAlignment(alignment);
}

void Label::setTextVerticalAlignment(TextVAlignment alignment)
{
    label_->setVerticalAlignment(alignment);
}

void Label::refresh()
{
    setContentSize(label_->getContentSize());
}

} // namespace sk
