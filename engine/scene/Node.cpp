/*
 * Implements the scene tree: ownership and ordering of children, life-cycle hooks, transforms and
 * the drawing walk. A parent owns its children, which point back without owning. Entering and
 * leaving the scene pass down the tree and resume or pause each node's steps and actions, which
 * live in a shared scheduler and action manager with the node as their target. Layout is settled
 * on demand, before sizes or children are read and before drawing.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/SceneContext.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace sk {
namespace {

constexpr size_t kNotFound = static_cast<size_t>(-1);

} // namespace

RefPtr<Node> Node::create()
{
    return createWithInit<Node>();
}

Node::Node()
    : scheduler_(&SceneContext::current().getScheduler())
    , actionManager_(&SceneContext::current().getActionManager())
{
}

Node::~Node()
{
    // A child may outlive its parent through another reference, so its back pointer must not
    // dangle.
    for (auto& child : children_)
        child->parent_ = nullptr;
    // Both managers know this node by its address and can outlive it, so its entries must go now;
    // a later node may be allocated at the same address.
    actionManager_->forgetTarget(this);
    actionManager_->resumeTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    scheduler_->resumeTarget(this);
}

void Node::addChild(Node* child)
{
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder)
{
    // A null child, one that already has a parent, or the node itself is ignored silently.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, zOrder);
    child->parent_ = this;
    // A running parent has already had its own hooks, so the new child gets both here, with its
    // parent pointer set.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child || child->parent_) return;
    child->tag_ = tag;
    addChild(child, zOrder);
}

void Node::insertChild(Node* child, int zOrder)
{
    child->zOrder_ = zOrder;
    // Finds the first sibling with a greater z, so equal values keep their order of arrival:
    // adding z 0 to 0, 0, 5 inserts at index 2.
    const auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
        [](int z, const RefPtr<Node>& sibling) { return z < sibling->zOrder_; });
    children_.insert(at, RefPtr<Node>(child));
}

size_t Node::indexOf(const Node* child) const
{
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] == child) return i;
    }
    return kNotFound;
}

void Node::removeChild(Node* child, bool cleanup)
{
    const size_t index = indexOf(child);
    if (index != kNotFound) detachChild(index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    // With no match this passes null, which is not found in the list, so nothing happens.
    removeChild(getChildByTag(tag), cleanup);
}

void Node::detachChild(size_t index, bool cleanup)
{
    // Out of the list first, so hooks that remove it again find nothing to do.
    const RefPtr<Node> child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // The parent pointer is cleared last, so both hooks can still reach the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Takes the whole list first: a hook that removes a sibling finds nothing to do, and a child
    // added by a hook lands in the new list and stays.
    const std::vector<RefPtr<Node>> old = std::move(children_);
    children_.clear();
    for (const auto& child : old) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder)
{
    const size_t index = indexOf(child);
    if (index == kNotFound) return;
    // Keeps the child alive while it is out of the list. No life-cycle hooks run, and even with an
    // unchanged z the child moves behind its equals.
    const RefPtr<Node> keep = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder)
{
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        // Without a parent the value is just stored, for addChild(child) to use later.
        zOrder_ = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const
{
    for (const auto& child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (const auto& child : getChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Vec2 Node::getAnchorPointInPoints() const
{
    const Size& size = getContentSize();
    return { anchorPoint_.x * size.width, anchorPoint_.y * size.height };
}

AffineTransform Node::nodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 pivot = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    // Applied right to left: anchor to the origin, scale, rotate, then move to the pivot. For a
    // 200 × 100 node anchored at its centre and placed at (300, 300), the lower-left corner lands
    // at (200, 250), or at (300, 300) when the anchor is ignored.
    return AffineTransform::translation(pivot) * AffineTransform::rotationClockwise(rotation_)
        * AffineTransform::scaling(scaleX_, scaleY_) * AffineTransform::translation(-anchor);
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies on the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const
{
    return nodeToParentTransform().apply(Rect(Vec2(), getContentSize()));
}

void Node::onEnter()
{
    // Set before the children are visited: a child added by a hook is then entered by addChild(),
    // and the running check below avoids entering it twice.
    running_ = true;
    resumeSchedulerAndActions();
    // Snapshot: a child's hook may add or remove siblings.
    const std::vector<RefPtr<Node>> children = children_;
    for (const auto& child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish()
{
    const std::vector<RefPtr<Node>> children = children_;
    for (const auto& child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit()
{
    // Cleared first, so a child added by a hook during the exit is not entered.
    running_ = false;
    pauseSchedulerAndActions();
    const std::vector<RefPtr<Node>> children = children_;
    for (const auto& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    const std::vector<RefPtr<Node>> children = children_;
    for (const auto& child : children)
        child->cleanup();
}

Action* Node::runAction(Action* action)
{
    if (!action) return nullptr;
    actionManager_->addAction(action, this);
    // On a node outside the scene the action waits until onEnter() resumes the target.
    if (!running_) actionManager_->pauseTarget(this);
    return action;
}

void Node::stopAction(Action* action)
{
    actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActions()
{
    actionManager_->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const
{
    return actionManager_->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return actionManager_->numberOfRunningActionsInTarget(this);
}

void Node::schedule(
    Scheduler::Step step, const std::string& key, float interval, unsigned repeat, float delay)
{
    scheduler_->schedule(this, key, std::move(step), interval, repeat, delay);
    if (!running_) scheduler_->pauseTarget(this);
}

void Node::scheduleOnce(Scheduler::Step step, const std::string& key, float delay)
{
    // A repeat count of 0 means a single run after the delay.
    schedule(std::move(step), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key)
{
    scheduler_->unschedule(this, key);
}

void Node::unscheduleAllSelectors()
{
    scheduler_->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler_->isScheduled(this, key);
}

void Node::scheduleUpdate()
{
    // The step captures a bare pointer to the node; the destructor's unscheduling keeps it from
    // being called afterwards.
    schedule([this](float dt) { update(dt); }, "update");
}

void Node::unscheduleUpdate()
{
    unschedule("update");
}

void Node::pauseSchedulerAndActions()
{
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
}

void Node::runPendingLayout() const
{
    // Cleared first, because updateLayout() may call setContentSize() or getContentSize(), which
    // settle the layout and would recurse without end.
    layoutPending_ = false;
    // Layout only brings the node's derived state up to date with what its setters
    // already decided, so a const reader may run it; nodes are never const objects.
    const_cast<Node*>(this)->updateLayout();
}

uint8_t Node::getDisplayedOpacity() const
{
    // The parent's flag decides, and the climb stops at the first parent that does not cascade.
    // Opacity 200 under a displayed 128 gives 200 × 128 / 255 = 100, rounded down.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const
{
    if (!parent_ || !parent_->cascadeColor_) return color_;
    const Color3B p = parent_->getDisplayedColor();
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    return { times(color_.r, p.r), times(color_.g, p.g), times(color_.b, p.b) };
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!visible_) return;
    // Layout can change the size, and so the anchor offset, as well as the children, so it must
    // precede the transform and both loops. A hidden node returns before this, skipping its whole
    // subtree.
    settleLayout();
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    // Drawing must not change the tree; the index loop only guards against it.
    size_t i = 0;
    // Relies on the children being sorted by z: this loop stops at the first that is not negative,
    // and the one after draw() carries on from the same index.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, toWorld);
}

} // namespace sk
