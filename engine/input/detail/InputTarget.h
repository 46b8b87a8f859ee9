#pragma once

#include "engine/scene/Node.h"

namespace sk {

// The node behind a touch or keypad delegate, when the delegate is one. Input
// goes only to delegates whose node is running (attached to the running scene),
// and the node is held alive while it handles an event, since a handler may
// remove its own node from the scene.
class InputTarget {
public:
    template <class Delegate>
    explicit InputTarget(Delegate* delegate)
        : node_(dynamic_cast<Node*>(delegate))
    {
    }
    bool accepts() const { return !node_ || node_->isRunning(); }

private:
    RefPtr<Node> node_;
};

} // namespace sk
