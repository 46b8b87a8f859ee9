/*
 * Scrolls by moving an inner panel vertically between lowestY(), where its top shows, and 0, where
 * its bottom shows. Drags and immediate jumps go through setInnerY(), which clamps; a timed scroll
 * is an action whose target is already in range. That action carries a tag, so a touch, a drag or
 * a new scroll can stop it before it competes for the panel's position.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace sk {

RefPtr<ScrollView> ScrollView::create()
{
    return createWithInit<ScrollView>();
}

ScrollView::ScrollView()
{
    setAnchorPoint({ 0, 0 });
}

bool ScrollView::init()
{
    const RefPtr<Panel> inner = Panel::create();
    inner_ = inner;
    // Has to be the Node version, because this class's own addChild() forwards to the inner panel
    // and would add the panel to itself.
    Node::addChild(inner, 0);
    setTouchEnabled(true);
    return true;
}

float ScrollView::lowestY() const
{
    // A view 300 high over a container 1000 high gives -700. The min() holds the result at 0 or
    // below, as std::clamp in setInnerY() needs a lower bound not above the upper one.
    return std::min(0.0f, getContentSize().height - inner_->getContentSize().height);
}

void ScrollView::setInnerY(float y)
{
    inner_->setPosition(0, std::clamp(y, lowestY(), 0.0f));
}

void ScrollView::setInnerContainerSize(Size size)
{
    const Size view = getContentSize();
    inner_->setContentSize({ std::max(size.width, view.width), std::max(size.height, view.height) });
    setInnerY(lowestY());
}

void ScrollView::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // Passing the current size back grows the container where the new view is larger; it also
    // returns the scroll position to the top.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated)
{
    inner_->stopActionByTag(kScrollActionTag);
    // With lowestY() at -700, 25 percent gives -700 * 0.75 = -525.
    const float y = lowestY() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100.0f);
    if (time <= 0) {
        setInnerY(y);
        return;
    }
    RefPtr<ActionInterval> move = MoveTo::create(time, { 0, y });
    if (attenuated) move = EaseAction::create(move, Easing::SineOut);
    move->setTag(kScrollActionTag);
    inner_->runAction(move);
}

void ScrollView::dragBy(float dy)
{
    inner_->stopActionByTag(kScrollActionTag);
    setInnerY(inner_->getPositionY() + dy);
}

void ScrollView::touchBegan(Touch* touch)
{
    inner_->stopActionByTag(kScrollActionTag);
    Widget::touchBegan(touch);
}

void ScrollView::touchMoved(Touch* touch)
{
    dragBy(touch->getDelta().y);
    Widget::touchMoved(touch);
}

} // namespace sk
