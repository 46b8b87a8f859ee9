#pragma once
// A vertically scrolling view: an inner container, at least as big as the view,
// moves under the view's rectangle. Children added to the scroll view go into
// the inner container. A finger drags the container; the container never
// leaves the view (top edge not below the view's top, bottom edge not above
// its bottom). Children are drawn and touchable only inside the view; a touch
// that began on a child and then moves far enough becomes a drag (see TouchGroup).
//
// Percentages: 0 shows the top of the container, 100 its bottom. Lower-left
// anchored; touch-enabled and clipping from the start.

#include "engine/ui/Panel.h"

namespace sk {

class ScrollView : public Widget {
public:
    static RefPtr<ScrollView> create();
    ScrollView();
    bool init() override;

    Panel* getInnerContainer() const { return inner_; }
    // Keeps the top of the container at the top of the view.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }

    // Over `time` seconds (at once when 0 or less), slowing towards the end when attenuated.
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
    // Moves the container by `dy` (clamped) and stops any running scroll.
    void dragBy(float dy);

    using Widget::addChild;
    void addChild(Node* child, int zOrder) override { inner_->addChild(child, zOrder); }

    bool clipsChildren() const override { return true; }
    void setContentSize(const Size& size) override;
    void touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;

private:
    static constexpr int kScrollActionTag = 0x5C011;

    // The lowest container y: the container's top edge then meets the view's top.
    float lowestY() const;
    void setInnerY(float y);

    Panel* inner_ = nullptr; // child
};

} // namespace sk
