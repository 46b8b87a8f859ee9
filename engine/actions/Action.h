#pragma once
// Timed changes of a node, advanced once a frame by the ActionManager.
//
// Life of an action: startWithTarget(node), then step(dt) every frame until
// isDone(); stop() runs once when it finishes. update(t) applies progress t
// (0 start, 1 end); every action lands exactly on its end state at t = 1.
// An action runs on one target at a time; running it again restarts it.
// Removing an action (stopAction, stopAllActions, a RemoveSelf with cleanup)
// stops it at once: no later part of a sequence runs.

#include "engine/base/Ref.h"

namespace sk {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void update(float /*progress*/) { }
    // Runs once when the action has finished (not when it is removed early).
    virtual void stop() { }
    // The action was removed before finishing: it lets go of its target, and a
    // composite stops stepping its parts, even in the middle of its own update.
    virtual void cancel() { target_ = nullptr; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr; // not owned: the node running this action
    int tag_ = kInvalidTag;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration)
        : duration_(duration > 0 ? duration : 0)
    {
    }
    float duration_;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

protected:
    using FiniteTimeAction::FiniteTimeAction;

private:
    double elapsed_ = 0;
};

// Acts once, at its first step, and is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant()
        : FiniteTimeAction(0)
    {
    }

private:
    bool done_ = false;
};

} // namespace sk
