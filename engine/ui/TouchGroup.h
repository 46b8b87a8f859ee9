#pragma once
// The layer that holds widget trees and hands them touches.
//
// It registers one targeted touch handler (the layer's priority and swallowing:
// 0 and swallowing unless set otherwise; dialogs use -129). A touch that begins
// on a touch-enabled widget is claimed for the topmost such widget under the
// finger (drawing order: later siblings and children above); a touch on no such
// widget is left to the handlers below. Hidden or disabled widgets and
// everything inside them take no touches, nor do children of a clipping widget
// outside its rectangle.
//
// Inside a scroll view, a touch that began on a child and moves more than
// kDragDistance turns into a drag of the scroll view: the child gets Cancelled
// and the view follows the finger from then on.

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <map>

namespace sk {

class ScrollView;

class TouchGroup : public Layer {
public:
    static constexpr float kDragDistance = 10;

    static RefPtr<TouchGroup> create();
    bool init() override;

    void addWidget(Widget* widget) { addChild(widget); }
    void removeWidget(Widget* widget) { removeChild(widget); }
    // The first widget named `name` in any of the group's trees.
    Widget* getWidgetByName(const std::string& name) const;
    // The topmost touchable widget at a design point, or null.
    Widget* widgetAt(Vec2 point) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    struct Press {
        RefPtr<Widget> widget;
        RefPtr<ScrollView> scroller; // the nearest scroll view around the widget, if any
        bool dragging = false; // the scroller took the touch over
    };

    std::map<int, Press> presses_; // by touch id
};

} // namespace sk
