/*
 * Each update() here ignores the progress it is given and applies its one effect at once, to
 * target_ or by calling the stored function.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace sk {

RefPtr<Show> Show::create()
{
    return makeRef<Show>();
}

void Show::update(float)
{
    target_->setVisible(true);
}

RefPtr<Hide> Hide::create()
{
    return makeRef<Hide>();
}

void Hide::update(float)
{
    target_->setVisible(false);
}

RefPtr<Place> Place::create(Vec2 position)
{
    return makeRef<Place>(position);
}

void Place::update(float)
{
    target_->setPosition(position_);
}

RefPtr<CallFunc> CallFunc::create(std::function<void()> function)
{
    return makeRef<CallFunc>(std::move(function));
}

void CallFunc::update(float)
{
    // Calling an empty std::function throws std::bad_function_call, so a CallFunc holding none
    // does nothing instead.
    if (function_) function_();
}

RefPtr<RemoveSelf> RemoveSelf::create(bool cleanup)
{
    return makeRef<RemoveSelf>(cleanup);
}

void RemoveSelf::update(float)
{
    target_->removeFromParentAndCleanup(cleanup_);
}

} // namespace sk
