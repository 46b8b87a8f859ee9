#include "engine/scene/Sprite.h"

namespace sk {

RefPtr<Sprite> Sprite::create()
{
    return createWithInit<Sprite>();
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createWithInit<Sprite>(frame);
}

Sprite::Sprite()
{
    setAnchorPoint({ 0.5f, 0.5f });
}

bool Sprite::init(SpriteFrame* frame)
{
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    frame_.reset(frame);
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

} // namespace sk
