#include "engine/input/TouchDispatcher.h"

#include "engine/input/detail/InputTarget.h"

#include <algorithm>

namespace sk {

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!delegate) return;
    removeDelegate(delegate);
    auto handler = std::make_shared<Handler>(Handler { delegate, priority, swallowsTouches, {} });
    // Before every handler of the same or a higher priority number.
    const auto at = std::find_if(
        handlers_.begin(), handlers_.end(), [priority](const auto& h) { return h->priority >= priority; });
    handlers_.insert(at, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    std::erase_if(handlers_, [delegate](const auto& h) {
        if (h->delegate != delegate) return false;
        h->removed = true; // a dispatch in progress may hold it
        return true;
    });
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const
{
    return std::any_of(
        handlers_.begin(), handlers_.end(), [delegate](const auto& h) { return h->delegate == delegate; });
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Vec2 location)
{
    const auto found = touches_.find(id);
    if (phase == TouchPhase::Began) {
        // A finger that goes down again was never seen lifted (its screen went away
        // mid-touch, or the end was lost): that touch is cancelled, so it cannot hold
        // the finger for ever.
        if (found != touches_.end()) {
            const RefPtr<Touch> stale = found->second;
            touches_.erase(found);
            dispatchClaimed(TouchPhase::Cancelled, stale);
        }
        const RefPtr<Touch> touch = makeRef<Touch>(id, location);
        touches_.emplace(id, touch);
        dispatchBegan(touch);
        return;
    }
    if (found == touches_.end()) return;
    const RefPtr<Touch> touch = found->second;
    touch->moveTo(location);
    if (phase != TouchPhase::Moved) touches_.erase(found);
    dispatchClaimed(phase, touch);
}

void TouchDispatcher::dispatchBegan(Touch* touch)
{
    // Snapshot: handlers may come and go while we call them.
    const std::vector<std::shared_ptr<Handler>> handlers = handlers_;
    for (const auto& h : handlers) {
        if (h->removed) continue; // its delegate may be gone
        const InputTarget target(h->delegate);
        if (!target.accepts() || !h->delegate->onTouchBegan(touch)) continue;
        h->claimed.insert(touch->getID());
        if (h->swallows) return;
    }
}

void TouchDispatcher::dispatchClaimed(TouchPhase phase, Touch* touch)
{
    const std::vector<std::shared_ptr<Handler>> handlers = handlers_;
    for (const auto& h : handlers) {
        if (!h->claimed.contains(touch->getID())) continue;
        if (phase != TouchPhase::Moved) h->claimed.erase(touch->getID());
        if (h->removed) continue;
        const InputTarget target(h->delegate);
        if (!target.accepts()) continue;
        if (phase == TouchPhase::Moved) {
            h->delegate->onTouchMoved(touch);
        } else if (phase == TouchPhase::Ended) {
            h->delegate->onTouchEnded(touch);
        } else {
            h->delegate->onTouchCancelled(touch);
        }
        if (h->swallows) return;
    }
}

} // namespace sk
