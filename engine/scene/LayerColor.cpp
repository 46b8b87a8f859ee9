/*
 * Fills a layer's content rectangle with one untextured quad, keeping colour and opacity in the
 * node's own fields.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneContext.h"

namespace sk {

RefPtr<LayerColor> LayerColor::create(Color4B color)
{
    const Size win = SceneContext::current().getWinSize();
    return create(color, win.width, win.height);
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height)
{
    return createWithInit<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color, float width, float height)
{
    if (!Layer::init()) return false;
    // The colour's alpha becomes the node opacity, so a later setOpacity() replaces it: a layer
    // created with alpha 128 turns opaque at 255.
    setColor({ color.r, color.g, color.b });
    setOpacity(color.a);
    // Set after Layer::init(), which sizes the layer to the design area, so that the requested
    // size wins.
    setContentSize({ width, height });
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToFrame)
{
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const Color4B color = vertexColor(getDisplayedColor(), opacity);
    const Size size = getContentSize();
    renderer.drawQuad(nullptr,
        { frameVertex(nodeToFrame, { 0, 0 }, color), frameVertex(nodeToFrame, { size.width, 0 }, color),
            frameVertex(nodeToFrame, { size.width, size.height }, color),
            frameVertex(nodeToFrame, { 0, size.height }, color) },
        BlendMode::Alpha);
}

} // namespace sk
