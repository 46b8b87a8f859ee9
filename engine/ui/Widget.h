#pragma once
// The base of every UI widget: a node with a name to be found by, touch
// events, enabled/bright/touchEnabled states and a text tag (user data).
//
// A disabled widget is neither drawn nor touchable, and neither is anything
// inside it. A touch-enabled widget under a finger receives Began, then Moved
// while the finger moves, then Ended when the finger lifts inside it or
// Cancelled when it lifts outside (or the touch is taken away). Touches reach
// widgets through a TouchGroup.
//
// What a widget shows (pictures, text) are its "visual" child nodes: drawn
// below its widget children, tinted with the widget's colour and opacity, and
// never found by name.

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace sk {

class LayoutAnimations;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget* sender, TouchEventType type)>;

    static RefPtr<Widget> create();
    Widget();
    ~Widget() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // A widget that is not bright shows its disabled look (buttons).
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // True while a finger that began on the widget is over it.
    bool isHighlighted() const { return highlighted_; }

    void setUserData(const std::string& data) { userData_ = data; }
    const std::string& getUserData() const { return userData_; }

    // Replaces any earlier listener.
    void addTouchEventListener(TouchListener listener) { listener_ = std::move(listener); }

    // The first widget named `name` in this subtree, depth first, this one included.
    Widget* seekWidgetByName(const std::string& name);
    Widget* getChildByNameRecursive(const std::string& name) { return seekWidgetByName(name); }

    // Whether a design (world) point lies on the widget's content rectangle.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Widgets whose children are drawn and touchable only inside their own rectangle.
    virtual bool clipsChildren() const { return false; }

    // Touch phases, delivered by the touch group.
    virtual void touchBegan(Touch* touch);
    virtual void touchMoved(Touch* touch);
    virtual void touchEnded(Touch* touch);
    virtual void touchCancelled(Touch* touch);

    // Timeline animations of a loaded layout (see LayoutReader), kept by its root.
    void setAnimations(LayoutAnimations* animations);
    LayoutAnimations* getAnimations() const { return animations_.get(); }
    // Plays the root's animation `name` (looping or once as the layout says);
    // `onComplete` runs when a one-shot animation ends. False when there is none.
    bool playAnimation(const std::string& name, std::function<void()> onComplete = {});
    void stopAnimation(const std::string& name);

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    static constexpr int kVisualZOrder = -1000000;
    // Adds a node that shows part of this widget; it follows colour and opacity.
    void addVisual(Node* visual);
    // Look changes when pressed or brightened.
    virtual void onStateChanged() { }
    void fire(TouchEventType type);

private:
    void setHighlighted(bool highlighted);

    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
    std::string userData_;
    TouchListener listener_;
    std::vector<RefPtr<Node>> visuals_; // also children
    RefPtr<LayoutAnimations> animations_;
};

// The first widget named `name` at or below `root`; null when there is none.
Widget* seekWidgetByName(Node* root, const std::string& name);

// The same, as a T; null when there is none or it is another kind of widget.
template <class T = Widget> T* findWidget(Node* root, const std::string& name)
{
    return dynamic_cast<T*>(seekWidgetByName(root, name));
}

// Runs `action` each time a touch on `widget` ends (widgets act on touch end);
// replaces the widget's touch listener. Nothing happens for a null widget.
void onTouchEnded(Widget* widget, std::function<void()> action);

} // namespace sk
