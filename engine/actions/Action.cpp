/*
 * Keeps the time of interval actions, turning elapsed seconds into progress, and makes instant
 * actions act at their first step.
 */
#include "engine/actions/Action.h"

#include "engine/base/FrameTime.h"

namespace sk {

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    // Testing this first gives exactly 1 at the end and avoids dividing by a zero duration.
    if (isDone()) {
        update(1);
    } else {
        update(static_cast<float>(elapsed_ / duration_));
    }
}

bool ActionInterval::isDone() const
{
    return elapsed_ >= duration_ - kTimeEpsilon;
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float)
{
    done_ = true;
    update(1);
}

} // namespace sk
