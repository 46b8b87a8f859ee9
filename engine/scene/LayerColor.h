#pragma once
// A layer filled with one colour: its node colour and opacity over its content size.

#include "engine/scene/Layer.h"

namespace sk {

class LayerColor : public Layer {
public:
    // Covers the design area.
    static RefPtr<LayerColor> create(Color4B color);
    static RefPtr<LayerColor> create(Color4B color, float width, float height);
    bool init(Color4B color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& nodeToFrame) override;
};

} // namespace sk
