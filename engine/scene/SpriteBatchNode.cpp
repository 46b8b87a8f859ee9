/*
 * Holds one texture and checks each child against it on the way into the node, which keeps the
 * children's quads mergeable. The check is made at adding only, so a child's texture must not be
 * changed afterwards.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace sk {

RefPtr<SpriteBatchNode> SpriteBatchNode::create(const std::string& file, unsigned capacity)
{
    return createWithTexture(TextureCache::shared().addImage(file), capacity);
}

RefPtr<SpriteBatchNode> SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned /*capacity*/)
{
    return createWithInit<SpriteBatchNode>(texture);
}

bool SpriteBatchNode::init(Texture2D* texture)
{
    if (!texture || !Node::init()) return false;
    texture_.reset(texture);
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder)
{
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    // A null child passes on to Node::addChild. Textures are compared by identity, so a second
    // texture loaded from the same image does not match.
    if (child && (!sprite || sprite->getTexture() != texture_)) {
        log("SpriteBatchNode: child is not a sprite of %s", texture_->getPath().c_str());
        return;
    }
    Node::addChild(child, zOrder);
}

} // namespace sk
