#pragma once
// The back key. Every registered delegate receives it, the one registered last
// first; layers register while they are running with their back key enabled,
// so the game decides who reacts by enabling and disabling back keys (a dialog
// turns its owner's off). A delegate that is also a Node is skipped while that
// node is not running. Registering or removing during a dispatch is safe; a
// delegate registered during a dispatch waits for the next key.

#include "engine/base/Ref.h"

#include <memory>
#include <vector>

namespace sk {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() { }
};

class KeypadDispatcher : public Ref {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool hasDelegate(const KeypadDelegate* delegate) const;

    void dispatchBackClicked();

private:
    struct Entry {
        KeypadDelegate* delegate;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> delegates_;
};

} // namespace sk
