/*
 * Gives a new scene the design area's size as it is when init() runs; a later change of the area
 * is not followed here.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneContext.h"

namespace sk {

RefPtr<Scene> Scene::create()
{
    return createWithInit<Scene>();
}

bool Scene::init()
{
    coverDesignArea(*this);
    return true;
}

void coverDesignArea(Node& node)
{
    node.setContentSize(SceneContext::current().getWinSize());
    node.setAnchorPoint({ 0.5f, 0.5f });
    node.ignoreAnchorPointForPosition(true);
}

} // namespace sk
