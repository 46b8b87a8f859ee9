/*
 * Shows one of three stacked pictures according to the button's state, with an optional title at
 * the centre. init creates the picture views, and the load methods only change their frames.
 * layoutVisuals spreads the button's size over the pictures and ends in onStateChanged, which
 * shows the picture chosen by shownPicture and hides the others.
 */
#include "engine/ui/Button.h"

namespace sk {

namespace {

constexpr const char* kDefaultTitleFont = "arial";
constexpr float kDefaultTitleSize = 14;

} // namespace

RefPtr<Button> Button::create()
{
    return createWithInit<Button>();
}

bool Button::init()
{
    // The views must exist before onStateChanged, which dereferences all three.
    for (PictureView** slot : { &normal_, &pressed_, &disabled_ }) {
        const RefPtr<PictureView> picture = PictureView::create();
        *slot = picture;
        addVisual(picture);
    }
    setTouchEnabled(true);
    onStateChanged();
    return true;
}

void Button::loadTextures(
    const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    normal_->setFrame(loadPicture(name, type));
    // Calls the Node version because this class's override would set sizeSet_, and later pictures
    // would no longer set the size.
    if (!sizeSet_) Node::setContentSize(normal_->getNaturalSize());
    layoutVisuals();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    pressed_->setFrame(loadPicture(name, type));
    // The frame may replace the fallback to the normal picture, or bring it back, so the choice is
    // made again.
    onStateChanged();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    disabled_->setFrame(loadPicture(name, type));
    onStateChanged();
}

void Button::setScale9Enabled(bool enabled)
{
    for (PictureView* picture : { normal_, pressed_, disabled_ })
        picture->setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets)
{
    for (PictureView* picture : { normal_, pressed_, disabled_ })
        picture->setCapInsets(insets);
}

LabelTTF& Button::title()
{
    // Created on first use by any title setter; until then title_ is null and getTitleText returns
    // an empty string.
    if (!title_) {
        const RefPtr<LabelTTF> label = LabelTTF::create("", kDefaultTitleFont, kDefaultTitleSize);
        title_ = label;
        addVisual(label);
        layoutVisuals();
    }
    return *title_;
}

void Button::setTitleText(const std::string& text)
{
    title().setString(text);
}

void Button::setTitleFontName(const std::string& fontName)
{
    title().setFontName(fontName);
}

void Button::setTitleFontSize(float size)
{
    title().setFontSize(size);
}

void Button::setTitleColor(const Color3B& color)
{
    // A later tint of the whole button (setColor) covers the title too.
    title().setColor(color);
}

void Button::setContentSize(const Size& size)
{
    sizeSet_ = true;
    Node::setContentSize(size);
    // Null before init has made the pictures; the size is still stored.
    if (normal_) layoutVisuals();
}

void Button::layoutVisuals()
{
    const Size size = getContentSize();
    for (PictureView* picture : { normal_, pressed_, disabled_ })
        picture->setContentSize(size);
    // A 200 by 60 button puts the title at (100, 30).
    if (title_) title_->setPosition(size.width * 0.5f, size.height * 0.5f);
    onStateChanged();
}

const PictureView* Button::shownPicture() const
{
    // A button that is not bright and has no disabled frame shows the normal picture even when
    // highlighted, since the pressed one needs isBright.
    if (!isBright() && disabled_->getFrame()) return disabled_;
    if (isBright() && isHighlighted() && pressed_->getFrame()) return pressed_;
    return normal_;
}

void Button::onStateChanged()
{
    const PictureView* shown = shownPicture();
    for (PictureView* picture : { normal_, pressed_, disabled_ })
        picture->setVisible(picture == shown);
}

} // namespace sk
