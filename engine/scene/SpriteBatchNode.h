#pragma once
// A layer of sprites from one texture (a sheet image). Its children draw as one
// geometry batch: the renderer merges consecutive quads of one texture, and the
// batch node makes sure nothing else gets between them by taking only sprites
// of its texture as children (others are refused with a log line).

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>

namespace sk {

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned kDefaultCapacity = 29;

    // `capacity` is the expected number of children; the renderer's batch grows
    // as needed, so it is only a hint. Null when the texture cannot be loaded.
    static RefPtr<SpriteBatchNode> create(const std::string& file, unsigned capacity = kDefaultCapacity);
    static RefPtr<SpriteBatchNode> createWithTexture(
        Texture2D* texture, unsigned capacity = kDefaultCapacity);
    using Node::init;
    bool init(Texture2D* texture);

    Texture2D* getTexture() const { return texture_; }

    using Node::addChild;
    void addChild(Node* child, int zOrder) override;

private:
    RefPtr<Texture2D> texture_;
};

} // namespace sk
