#include "engine/scene/LayerColor.h"

#include "engine/platform/Director.h"

namespace sk {

RefPtr<LayerColor> LayerColor::create(Color4B color)
{
    const Size win = Director::shared().getWinSize();
    return create(color, win.width, win.height);
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height)
{
    return createWithInit<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color, float width, float height)
{
    if (!Layer::init()) return false;
    setColor({ color.r, color.g, color.b });
    setOpacity(color.a);
    setContentSize({ width, height });
    return true;
}

} // namespace sk
