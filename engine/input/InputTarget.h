#pragma once

#include "engine/scene/Node.h"

namespace sk {

// A touch or keypad delegate that is also a node takes input only while that
// node is running (attached to the running scene).
template <class Delegate> bool acceptsInput(const Delegate* delegate)
{
    const auto* node = dynamic_cast<const Node*>(delegate);
    return !node || node->isRunning();
}

} // namespace sk
