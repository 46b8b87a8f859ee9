/*
 * Turns touch phases into listener calls and highlight changes, and keeps a widget's visuals in
 * step with its colour and opacity. A phase updates the highlight and then reports through fire()
 * to the one listener; onStateChanged() runs only when a state really changes. Drawing goes
 * through visit(), which drops a disabled widget with its whole subtree and wraps the rest in a
 * clip where the widget asks for one.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Renderer.h"
#include "engine/ui/LayoutAnimations.h"

namespace sk {

RefPtr<Widget> Widget::create()
{
    return createWithInit<Widget>();
}

Widget::Widget()
{
    setAnchorPoint({ 0.5f, 0.5f });
}

// Defined here because the header only forward-declares LayoutAnimations, while releasing
// animations_ can need the full type.
Widget::~Widget() = default;

void Widget::setBright(bool bright)
{
    if (bright_ == bright) return;
    bright_ = bright;
    onStateChanged();
}

void Widget::setHighlighted(bool highlighted)
{
    // touchMoved() comes through here on every move, so without this check each one would trigger
    // a look change.
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onStateChanged();
}

Widget* Widget::seekWidgetByName(const std::string& name)
{
    // The sk:: is needed: inside the class the plain name finds this one-argument member and hides
    // the free function.
    return sk::seekWidgetByName(this, name);
}

void onTouchEnded(Widget* widget, std::function<void()> action)
{
    if (!widget) return;
    widget->addTouchEventListener([action = std::move(action)](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) action();
    });
}

// Searches in child order, so a match deep inside the first child wins over the second child
// itself. The root may be any node, but below it the walk passes only through widgets.
Widget* seekWidgetByName(Node* root, const std::string& name)
{
    if (!root) return nullptr;
    auto* widget = dynamic_cast<Widget*>(root);
    if (widget && widget->getName() == name) return widget;
    for (const RefPtr<Node>& child : root->getChildren()) {
        // Only widgets hold widgets; pictures and glyphs are not searched.
        if (!dynamic_cast<Widget*>(child.get())) continue;
        if (Widget* found = seekWidgetByName(child, name)) return found;
    }
    return nullptr;
}

bool Widget::hitTest(Vec2 worldPoint) const
{
    // A widget scaled to nothing covers no point (its inverse transform would not exist).
    const AffineTransform toWorld = nodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    // Testing in the widget's own space keeps rotated and scaled widgets right: at a total scale
    // of 2, a point 30 units from the origin on screen is 15 here.
    const Vec2 local = toWorld.inverted().apply(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

void Widget::fire(TouchEventType type)
{
    if (!listener_) return;
    const RefPtr<Widget> keepAlive(this); // a listener may remove its own widget
    // Called through a copy, because a listener may set a new one on this widget and so destroy
    // listener_ while it runs.
    const TouchListener listener = listener_;
    listener(this, type);
}

void Widget::touchBegan(Touch* /*touch*/)
{
    setHighlighted(true);
    fire(TouchEventType::Began);
}

void Widget::touchMoved(Touch* touch)
{
    setHighlighted(hitTest(touch->getLocation()));
    fire(TouchEventType::Moved);
}

void Widget::touchEnded(Touch* touch)
{
    // Tested before the highlight is cleared, so nothing a subclass does in onStateChanged() can
    // alter the answer.
    const bool inside = hitTest(touch->getLocation());
    setHighlighted(false);
    fire(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::touchCancelled(Touch* /*touch*/)
{
    setHighlighted(false);
    fire(TouchEventType::Cancelled);
}

void Widget::setAnimations(LayoutAnimations* animations)
{
    animations_.reset(animations);
}

bool Widget::playAnimation(const std::string& name, std::function<void()> onComplete)
{
    // Without animations the answer is false and onComplete is dropped without being run.
    return animations_ && animations_->play(*this, name, std::move(onComplete));
}

void Widget::stopAnimation(const std::string& name)
{
    if (animations_) animations_->stop(*this, name);
}

void Widget::setColor(const Color3B& color)
{
    Node::setColor(color);
    for (const RefPtr<Node>& visual : visuals_)
        visual->setColor(color);
}

void Widget::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    for (const RefPtr<Node>& visual : visuals_)
        visual->setOpacity(opacity);
}

void Widget::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!enabled_) return;
    if (!clipsChildren() || !isVisible()) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The clip is the upright box around the widget's rectangle on screen: a rotated
    // clipping widget clips to that box, not to its turned outline.
    renderer.pushClip(Rect(Vec2(), getContentSize()), parentToWorld * nodeToParentTransform());
    Node::visit(renderer, parentToWorld);
    // Must match the pushClip() above, or the clip would stay in force for whatever is drawn next.
    renderer.popClip();
}

void Widget::addVisual(Node* visual)
{
    // setColor() and setOpacity() reach only visuals already in the list, so a new one takes over
    // the current values here.
    visual->setColor(getColor());
    visual->setOpacity(getOpacity());
    addChild(visual, kVisualZOrder);
    visuals_.emplace_back(visual);
}

} // namespace sk
