#pragma once
// Targeted touch handlers.
//
// Handlers are asked in priority order, lower number first; among equal
// priorities the one registered last goes first (a dialog opened over another
// sees touches before it). A handler claims a touch by returning true from
// onTouchBegan and then receives moved/ended/cancelled for that touch only.
// A swallowing handler that claims a touch hides it from the handlers after it.
// A handler that is also a Node gets nothing while that node is not running,
// and is kept alive while it handles an event. Other handlers must be removed
// before they are destroyed.
// Registering or removing handlers while touches are dispatched is safe; a
// handler registered during a dispatch joins with the next event.

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace sk {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch* /*touch*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/) { }
    virtual void onTouchEnded(Touch* /*touch*/) { }
    virtual void onTouchCancelled(Touch* /*touch*/) { }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher : public Ref {
public:
    // Registering a delegate again replaces its priority and swallowing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;

    // Delivers one finger event at a design point. Moves and ends of unknown
    // fingers are ignored; a began for a finger already down cancels that touch first.
    void dispatch(TouchPhase phase, int id, Vec2 location);

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        std::set<int> claimed;
        bool removed = false;
    };

    void dispatchBegan(Touch* touch);
    void dispatchClaimed(TouchPhase phase, Touch* touch);

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::map<int, RefPtr<Touch>> touches_;
};

} // namespace sk
