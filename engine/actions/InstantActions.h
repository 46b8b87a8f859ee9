/*
 * Each class takes what it needs at construction, through a static create() that hands back a
 * RefPtr, and applies it to the target in update(), whichever progress value arrives. No action
 * notes the target's earlier state, so none of them can put it back.
 */
#pragma once
// Actions that act once and take no time.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace sk {

class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    void update(float progress) override;
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();
    void update(float progress) override;
};

class Place : public ActionInstant {
public:
    static RefPtr<Place> create(Vec2 position);
    explicit Place(Vec2 position)
        : position_(position)
    {
    }
    void update(float progress) override;

private:
    Vec2 position_;
};

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function)
        : function_(std::move(function))
    {
    }
    void update(float progress) override;

private:
    // Kept until the action is destroyed, so whatever the function captured by value lives at
    // least as long as the action does.
    std::function<void()> function_;
};

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup)
        : cleanup_(cleanup)
    {
    }
    void update(float progress) override;

private:
    bool cleanup_;
};

} // namespace sk
