/*
 * Keeps the delegates for the back key in order of registration and tells them of a press, newest
 * first. Delegates may be added or removed during a dispatch.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/input/detail/InputTarget.h"

#include <algorithm>

namespace sk {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (!delegate) return;
    // Adding a delegate again moves it to the end, so it is called first and only once.
    removeDelegate(delegate);
    delegates_.push_back(std::make_shared<Entry>(Entry { delegate }));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    std::erase_if(delegates_, [delegate](const auto& e) {
        if (e->delegate != delegate) return false;
        e->removed = true; // a dispatch in progress may hold it
        return true;
    });
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const
{
    return std::any_of(
        delegates_.begin(), delegates_.end(), [delegate](const auto& e) { return e->delegate == delegate; });
}

void KeypadDispatcher::dispatchBackClicked()
{
    // The copy shares its entries with the list, so a removal during a callback shows in the flag;
    // delegates added meanwhile wait for the next press.
    const std::vector<std::shared_ptr<Entry>> snapshot = delegates_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const Entry& e = **it;
        if (e.removed) continue; // its delegate may be gone
        const InputTarget target(e.delegate);
        if (target.accepts()) e.delegate->keyBackClicked();
    }
}

} // namespace sk
