/*
 * Keeps a single picture view the same size as the widget, which follows the picture until a size
 * is set.
 */
#include "engine/ui/Image.h"

namespace sk {

RefPtr<Image> Image::create()
{
    return createWithInit<Image>();
}

bool Image::init()
{
    const RefPtr<PictureView> picture = PictureView::create();
    picture_ = picture;
    addVisual(picture);
    return true;
}

void Image::loadTexture(const std::string& name, TextureResType type)
{
    picture_->setFrame(loadPicture(name, type));
    // The Node version leaves sizeSet_ alone, so the next texture can still change the size.
    if (!sizeSet_) Node::setContentSize(picture_->getNaturalSize());
    picture_->setContentSize(getContentSize());
}

void Image::setContentSize(const Size& size)
{
    sizeSet_ = true;
    Node::setContentSize(size);
    if (picture_) picture_->setContentSize(size);
}

} // namespace sk
