/*
 * Runs actions inside other actions. Sequence and Spawn turn their own progress back into seconds
 * and drive their parts through update() alone, so the parts' own elapsed time is not used.
 * RepeatForever and Speed instead pass time on through step(); they have no duration and cannot be
 * parts of the other two. A part may cancel the whole composite while it runs, which clears
 * target_, so target_ is checked again after a part has run.
 */
#include "engine/actions/CompositeActions.h"

#include "engine/base/FrameTime.h"

#include <algorithm>

namespace sk {
namespace {

std::vector<RefPtr<FiniteTimeAction>> withoutNulls(std::vector<RefPtr<FiniteTimeAction>> actions)
{
    std::erase_if(actions, [](const auto& a) { return !a; });
    return actions;
}

float progressWithin(double elapsed, double start, double duration)
{
    // A zero length counts as complete, which avoids the division. Otherwise 1.5 s elapsed in a 2
    // s part that began at 1 s gives 0.25.
    return duration <= 0 ? 1 : static_cast<float>(std::clamp((elapsed - start) / duration, 0.0, 1.0));
}

double totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions)
{
    double total = 0;
    for (const auto& a : actions)
        total += a->getDuration();
    return total;
}

double longestDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions)
{
    double longest = 0;
    for (const auto& a : actions)
        longest = std::max<double>(longest, a->getDuration());
    return longest;
}

} // namespace

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions)
{
    return makeRef<Sequence>(withoutNulls(std::move(actions)));
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(static_cast<float>(totalDuration(actions)))
    , actions_(std::move(actions))
{
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStart_ = 0;
    // Parts are started only when update() reaches them, so each one sees the node as the part
    // before left it.
    currentStarted_ = false;
}

void Sequence::update(float t)
{
    const double now = t == 1 ? getDuration() : t * static_cast<double>(getDuration());
    while (current_ < actions_.size()) {
        // Held: an action may end the sequence's own run (stop all actions).
        const RefPtr<FiniteTimeAction> action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double duration = action->getDuration();
        // With parts of 1, 0 and 2 seconds, progress 0.5 is 1.5 s: the first two finish in this
        // call and the third gets 0.25. At progress 1 every part left is finished, whatever
        // rounding the summed times carry.
        if (t != 1 && now < currentStart_ + duration - kTimeEpsilon) {
            action->update(progressWithin(now, currentStart_, duration));
            return;
        }
        action->update(1);
        if (!target_) return; // cancelled by that step
        action->stop();
        currentStart_ += duration;
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::cancel()
{
    ActionInterval::cancel();
    // Only the part in progress is cancelled; earlier ones have finished and later ones have not
    // started.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->cancel();
}

RefPtr<Repeat> Repeat::create(const RefPtr<FiniteTimeAction>& action, unsigned times)
{
    std::vector<RefPtr<FiniteTimeAction>> runs;
    // The list holds the same object several times, which works because each run ends before the
    // next one starts it again. A null action gives an empty sequence.
    if (action) runs.assign(times, action);
    return makeRef<Repeat>(std::move(runs));
}

RefPtr<Spawn> Spawn::create(std::vector<RefPtr<FiniteTimeAction>> actions)
{
    return makeRef<Spawn>(withoutNulls(std::move(actions)));
}

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(static_cast<float>(longestDuration(actions)))
    , actions_(std::move(actions))
    , finished_(actions_.size(), false)
{
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), false);
    for (const auto& action : actions_)
        action->startWithTarget(target);
}

void Spawn::update(float t)
{
    const double now = t == 1 ? getDuration() : t * static_cast<double>(getDuration());
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A finished part is skipped from then on, so its end state and stop() are applied once
        // while longer parts continue.
        if (finished_[i]) continue;
        const RefPtr<FiniteTimeAction> action = actions_[i];
        const double duration = action->getDuration();
        if (t != 1 && now < duration - kTimeEpsilon) {
            action->update(progressWithin(now, 0, duration));
        } else {
            // Marked before the final update, so a cancel from inside it leaves this part alone.
            finished_[i] = true;
            action->update(1);
            if (target_) action->stop();
        }
        if (!target_) return; // cancelled by that step
    }
}

void Spawn::cancel()
{
    ActionInterval::cancel();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->cancel();
    }
}

RefPtr<RepeatForever> RepeatForever::create(RefPtr<ActionInterval> action)
{
    return action ? makeRef<RepeatForever>(std::move(action)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    inner_->step(dt);
    // A zero-length action repeats once a frame, not endlessly within one.
    while (target_ && inner_->isDone()) {
        // If a 0.4 s action is stepped by 1 s, 0.6 s is left over, then 0.2 s, so it restarts
        // twice in this frame. The lower bound covers an action that counts as done slightly
        // before its full length.
        const double overflow = std::max(0.0, inner_->getElapsed() - inner_->getDuration());
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= kTimeEpsilon) return;
        inner_->step(static_cast<float>(overflow));
    }
}

void RepeatForever::cancel()
{
    Action::cancel();
    inner_->cancel();
}

RefPtr<Speed> Speed::create(RefPtr<ActionInterval> action, float rate)
{
    return action ? makeRef<Speed>(std::move(action), rate) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::step(float dt)
{
    // At rate 2 a one-second action finishes in half a second, and a changed rate affects only the
    // steps still to come.
    inner_->step(dt * rate_);
}

bool Speed::isDone() const
{
    return inner_->isDone();
}

void Speed::stop()
{
    inner_->stop();
}

void Speed::cancel()
{
    Action::cancel();
    inner_->cancel();
}

} // namespace sk
