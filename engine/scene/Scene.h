#pragma once
// The root of what the director shows. It covers the design area; like layers
// it scales and turns about its centre while its lower-left corner sits at its
// position.

#include "engine/scene/Node.h"

namespace sk {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    bool init() override;
};

// Gives a node the design-area size, a centred pivot and lower-left positioning.
void coverDesignArea(Node& node);

} // namespace sk
