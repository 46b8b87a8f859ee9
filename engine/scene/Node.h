#pragma once
// The scene-graph node: a transform, a colour and a z-ordered list of owned
// children, plus the node's actions and scheduled steps.
//
// Children are kept sorted by z-order; a child added (or reordered) later comes
// after its siblings of equal z. Position is in the parent's space; the anchor
// point (fraction of the content size) is the pivot for scale and rotation and
// sits at the position, unless the node ignores its anchor for positioning (scenes
// and layers), in which case its lower-left corner sits at the position.
// Rotation is in degrees, clockwise.
//
// A node is running while it is attached to the running scene. Steps and actions
// of a node that is not running are paused; entering the scene resumes them.

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scheduler/Scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace sk {

class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static RefPtr<Node> create();
    // Public for sk::createWithInit; use create() functions.
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- Hierarchy ---
    void addChild(Node* child);
    // Every way of adding ends here; containers that accept only some children override it.
    virtual void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // `cleanup` also stops the child's actions and steps (and its subtree's).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    // Virtual so a node holding a child of its own can let go of it too.
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);

    Node* getParent() const { return parent_; }
    // The children as laid out (see invalidateLayout).
    const std::vector<RefPtr<Node>>& getChildren() const
    {
        settleLayout();
        return children_;
    }
    size_t getChildrenCount() const { return getChildren().size(); }
    // First direct child with the tag / name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    int getZOrder() const { return zOrder_; }
    // Re-sorts the node among its siblings.
    void setZOrder(int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // --- Geometry ---
    const Vec2& getPosition() const { return position_; }
    virtual void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
    Vec2 getAnchorPointInPoints() const;
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

    const Size& getContentSize() const
    {
        settleLayout();
        return contentSize_;
    }
    // A size set by hand replaces the laid-out one until the next layout.
    virtual void setContentSize(const Size& size)
    {
        settleLayout();
        contentSize_ = size;
    }

    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Uniform scale; meaningful when x and y agree.
    float getScale() const { return scaleX_; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // --- Appearance ---
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    // Off by default: a parent's opacity or colour then leaves its children alone.
    // When on, the children's drawn opacity / colour is multiplied by the parent's.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // What the node draws with: its own value times what cascading parents pass down.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- Transforms ---
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- Life cycle (overrides call the base first) ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops this subtree's actions and steps.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- Actions ---
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- Scheduled steps (keyed by name per node) ---
    void schedule(Scheduler::Step step, const std::string& key, float interval = 0,
        unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    void scheduleOnce(Scheduler::Step step, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    bool isScheduled(const std::string& key) const;
    // Runs update(dt) every frame under the key "update".
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) { }

    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- Drawing seam: the renderer walks the tree through visit ---
    // Draws children with negative z, then this node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) { }

protected:
    // Nodes whose size and children follow from their content (text labels) lay
    // it out lazily: their setters call invalidateLayout(), and the first read of
    // the size, bounding box or children, or the next draw, runs updateLayout() once.
    void invalidateLayout() { layoutPending_ = true; }
    virtual void updateLayout() { }
    void settleLayout() const
    {
        if (layoutPending_) [[unlikely]]
            runPendingLayout();
    }

private:
    // Out of line and cold, so the size getters stay as cheap as plain reads.
    [[gnu::cold]] void runPendingLayout() const;
    void insertChild(Node* child, int zOrder);
    void detachChild(size_t index, bool cleanup);
    size_t indexOf(const Node* child) const;

    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;

    Node* parent_ = nullptr; // not owned: the parent owns us
    std::vector<RefPtr<Node>> children_;
    int zOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::White;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    mutable bool layoutPending_ = false;
};

} // namespace sk
