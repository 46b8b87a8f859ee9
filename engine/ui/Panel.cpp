/*
 * Gives a widget a background whose parts are made on demand: the first setter that needs the
 * colour layer or the picture creates it at the panel's current size, and setContentSize() keeps
 * both in step afterwards. The raw pointers only point at children held by the node.
 */
#include "engine/ui/Panel.h"

namespace sk {

RefPtr<Panel> Panel::create()
{
    return createWithInit<Panel>();
}

Panel::Panel()
{
    setAnchorPoint({ 0, 0 });
}

LayerColor& Panel::colourLayer()
{
    // The layer starts opaque white, so setting just an opacity shows white until a colour is
    // given.
    if (!colour_) {
        const Size size = getContentSize();
        const RefPtr<LayerColor> layer = LayerColor::create({ 255, 255, 255, 255 }, size.width, size.height);
        layer->setPosition(0, 0);
        colour_ = layer;
        // Below every visual; not one itself, since the widget tint must not recolour it.
        addChild(layer, kVisualZOrder - 1);
    }
    return *colour_;
}

void Panel::setBackGroundColor(const Color3B& color)
{
    colourLayer().setColor(color);
}

void Panel::setBackGroundColorOpacity(uint8_t opacity)
{
    colourLayer().setOpacity(opacity);
}

void Panel::clearBackGroundColor()
{
    if (!colour_) return;
    removeChild(colour_);
    // Must be cleared along with the removal, since setContentSize() and colourLayer() take a
    // non-null pointer for a live child. A colour set later starts with a fresh, fully opaque
    // layer.
    colour_ = nullptr;
}

PictureView& Panel::image()
{
    if (!image_) {
        const RefPtr<PictureView> picture = PictureView::create();
        picture->setContentSize(getContentSize());
        image_ = picture;
        addVisual(picture);
    }
    return *image_;
}

void Panel::setBackGroundImage(const std::string& name, TextureResType type)
{
    image().setFrame(loadPicture(name, type));
}

void Panel::setBackGroundImageScale9Enabled(bool enabled)
{
    image().setScale9Enabled(enabled);
}

void Panel::setBackGroundImageCapInsets(const Rect& insets)
{
    image().setCapInsets(insets);
}

void Panel::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    if (colour_) colour_->setContentSize(size);
    if (image_) image_->setContentSize(size);
}

} // namespace sk
