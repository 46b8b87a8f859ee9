/*
 * Keeps a node registered for touches and the back key only while it is running and the matching
 * switch is on. Setters record the choice and refresh the registration at once; entering and
 * leaving the scene add and remove it.
 */
#include "engine/scene/Layer.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"

namespace sk {

RefPtr<Layer> Layer::create()
{
    return createWithInit<Layer>();
}

// The dispatchers are held for the layer's lifetime, so removal reaches the same objects that
// registration used.
Layer::Layer()
    : touchDispatcher_(&SceneContext::current().getTouchDispatcher())
    , keypadDispatcher_(&SceneContext::current().getKeypadDispatcher())
{
}

Layer::~Layer()
{
    touchDispatcher_->removeDelegate(this);
    keypadDispatcher_->removeDelegate(this);
}

bool Layer::init()
{
    coverDesignArea(*this);
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    refreshTouchRegistration();
}

void Layer::setTouchPriority(int priority)
{
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    refreshTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    refreshTouchRegistration();
}

void Layer::registerWithTouchDispatcher()
{
    touchDispatcher_->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::refreshTouchRegistration()
{
    // Priority and swallowing are handed over only at registration, so changing them means
    // removing the delegate and adding it again.
    touchDispatcher_->removeDelegate(this);
    if (touchEnabled_ && isRunning()) registerWithTouchDispatcher();
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    refreshKeypadRegistration();
}

void Layer::refreshKeypadRegistration()
{
    keypadDispatcher_->removeDelegate(this);
    if (keypadEnabled_ && isRunning()) keypadDispatcher_->addDelegate(this);
}

// Adds the delegates directly: isRunning() stays false until Node::onEnter() runs, so the refresh
// methods would register nothing here.
void Layer::onEnter()
{
    // Registered before the children enter; see the header.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) keypadDispatcher_->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit()
{
    touchDispatcher_->removeDelegate(this);
    keypadDispatcher_->removeDelegate(this);
    Node::onExit();
}

} // namespace sk
