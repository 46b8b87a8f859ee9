/*
 * Routes touches on a layer to the widgets below it. When a touch begins, topmostIn() picks one
 * widget, and a press stored under the touch's id remembers it with its nearest enclosing scroll
 * view; later events look up that press and do no new hit test. Moving beyond kDragDistance turns
 * the press into a drag: the widget is cancelled and the scroll view takes over. The press holds
 * references, so both objects outlive their removal from the tree while it lasts.
 */
#include "engine/ui/TouchGroup.h"

#include "engine/ui/ScrollView.h"

namespace sk {

namespace {

// Topmost first: children drawn after the node (z >= 0) in reverse, the node,
// then children drawn before it.
Widget* topmostIn(const Node& node, Vec2 point)
{
    const auto& children = node.getChildren();
    auto search = [&](bool aboveNode) -> Widget* {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* child = dynamic_cast<Widget*>(it->get());
            if (!child || (child->getZOrder() >= 0) != aboveNode) continue;
            // A hidden or disabled child takes its whole subtree out of the search. One that is
            // merely not touch-enabled is still entered, so its children can be hit.
            if (!child->isVisible() || !child->isEnabled()) continue;
            // Only clipping children are ruled out by their own rectangle; others are searched
            // anyway, since their children may lie outside them.
            if (child->clipsChildren() && !child->hitTest(point)) continue;
            if (Widget* found = topmostIn(*child, point)) return found;
        }
        return nullptr;
    };
    if (Widget* above = search(true)) return above;
    const auto* self = dynamic_cast<const Widget*>(&node);
    if (self && self->isTouchEnabled() && self->hitTest(point)) return const_cast<Widget*>(self);
    return search(false);
}

// A widget switched off during a press gets no further events.
bool stillTouchable(const Widget& widget)
{
    return widget.isRunning() && widget.isEnabled() && widget.isTouchEnabled();
}

ScrollView* enclosingScrollView(Widget* widget)
{
    // Starts at the parent, so a press on a scroll view itself finds an outer one or null. Without
    // an outer one it scrolls through its own touchMoved().
    for (Node* n = widget->getParent(); n; n = n->getParent())
        if (auto* scroller = dynamic_cast<ScrollView*>(n)) return scroller;
    return nullptr;
}

} // namespace

RefPtr<TouchGroup> TouchGroup::create()
{
    return createWithInit<TouchGroup>();
}

bool TouchGroup::init()
{
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

Widget* TouchGroup::getWidgetByName(const std::string& name) const
{
    for (const RefPtr<Node>& child : getChildren())
        if (Widget* found = seekWidgetByName(child, name)) return found;
    return nullptr;
}

Widget* TouchGroup::widgetAt(Vec2 point) const
{
    return topmostIn(*this, point);
}

bool TouchGroup::onTouchBegan(Touch* touch)
{
    Widget* widget = widgetAt(touch->getLocation());
    if (!widget) return false;
    Press& press = presses_[touch->getID()];
    // Stored before the handler runs, so a handler that leads to onExit() finds the press and
    // clears it. Assigning also replaces whatever an earlier touch with the same id left behind.
    press = Press { RefPtr<Widget>(widget), RefPtr<ScrollView>(enclosingScrollView(widget)), false };
    widget->touchBegan(touch);
    return true;
}

void TouchGroup::onTouchMoved(Touch* touch)
{
    const auto it = presses_.find(touch->getID());
    if (it == presses_.end()) return;
    const Press press = it->second; // handlers may end the press
    if (press.scroller && !press.dragging
        && touch->getLocation().distance(touch->getStartLocation()) > kDragDistance) {
        // Written through the iterator because `press` is a copy, and before touchCancelled(),
        // whose handler may erase the entry and invalidate the iterator.
        it->second.dragging = true;
        press.widget->touchCancelled(touch);
        // The first step covers the whole way from the start of the touch, so the content catches
        // up with the finger; later steps add only the latest delta.
        press.scroller->dragBy(touch->getLocation().y - touch->getStartLocation().y);
        return;
    }
    if (press.dragging) {
        press.scroller->dragBy(touch->getDelta().y);
    } else if (stillTouchable(*press.widget)) {
        press.widget->touchMoved(touch);
    }
}

void TouchGroup::onTouchEnded(Touch* touch)
{
    const auto it = presses_.find(touch->getID());
    if (it == presses_.end()) return;
    // Taken out of the map before the handler is called, so the handler may change presses_ freely
    // while this local keeps the widget alive.
    const Press press = std::move(it->second);
    presses_.erase(it);
    // After a drag the widget gets no end event, as it was already cancelled when the drag began.
    if (!press.dragging && stillTouchable(*press.widget)) press.widget->touchEnded(touch);
}

void TouchGroup::onTouchCancelled(Touch* touch)
{
    const auto it = presses_.find(touch->getID());
    if (it == presses_.end()) return;
    const Press press = std::move(it->second);
    presses_.erase(it);
    if (!press.dragging && stillTouchable(*press.widget)) press.widget->touchCancelled(touch);
}

// Drops the references held by open presses. Later events of those touches find no entry and are
// ignored.
void TouchGroup::onExit()
{
    presses_.clear();
    Layer::onExit();
}

} // namespace sk
