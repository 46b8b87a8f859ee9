/*
 * Keeps a list of timers and runs the due ones once per update. update passes each live, unpaused
 * timer to advance, which counts time and calls fire for each run. Ending a timer only sets its
 * removed flag; sweep takes flagged timers out, and does nothing while updating_ is set, so
 * indices and Timer references stay valid while steps run.
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/base/FrameTime.h"

#include <algorithm>
#include <vector>

namespace sk {

void Scheduler::schedule(
    const void* target, const std::string& key, Step step, float interval, unsigned repeat, float delay)
{
    unschedule(target, key);
    auto timer = std::make_unique<Timer>(Timer { target, key, std::make_shared<const Step>(std::move(step)),
        std::max(interval, 0.0f), repeat, std::max(delay, 0.0f) });
    timers_.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(const void* target, const std::string& key, Step step, float delay)
{
    schedule(target, key, std::move(step), 0, 0, delay);
}

void Scheduler::unschedule(const void* target, const std::string& key)
{
    if (Timer* timer = find(target, key)) timer->removed = true;
    sweep();
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    for (auto& timer : timers_) {
        if (timer->target == target) timer->removed = true;
    }
    sweep();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const
{
    return find(target, key) != nullptr;
}

void Scheduler::pauseTarget(const void* target)
{
    // The pause is kept by target, not by timer, so it also holds back steps scheduled later.
    paused_.insert(target);
}

void Scheduler::resumeTarget(const void* target)
{
    paused_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const
{
    return paused_.contains(target);
}

void Scheduler::update(float dt)
{
    updating_ = true;
    // Index loop: steps may append timers, which wait for the next frame.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.removed && !paused_.contains(timer.target)) advance(timer, dt);
    }
    updating_ = false;
    sweep();
}

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const
{
    for (const auto& timer : timers_) {
        // Flagged timers can still be in the list during an update; skipping them lets a step
        // schedule its own key again.
        if (!timer->removed && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::advance(Timer& timer, float dt)
{
    timer.elapsed += dt;
    if (timer.runs == 0 && timer.delay > 0) {
        if (timer.elapsed < timer.delay - kTimeEpsilon) return;
        // Time past the delay counts towards the interval: delay 0.5, interval 0.2 and a first
        // frame of 1.0 give the delayed run, then two more, with 0.1 left.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
        if (!fire(timer, timer.delay) || timer.interval == 0) return;
    } else if (timer.interval == 0) {
        timer.elapsed = 0;
        fire(timer, dt);
        return;
    }
    // The epsilon lets a run start a hair early when rounding leaves the sum just short; the clamp
    // below then keeps elapsed from going negative.
    for (int run = 0; timer.elapsed >= timer.interval - kTimeEpsilon; ++run) {
        if (run == kMaxCatchUpRuns) {
            timer.elapsed = 0;
            return;
        }
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        if (!fire(timer, timer.interval)) return;
    }
}

bool Scheduler::fire(Timer& timer, float dt)
{
    const std::shared_ptr<const Step> step = timer.step;
    (*step)(dt);
    if (timer.removed) return false;
    ++timer.runs;
    // repeat 0 ends after the first run, repeat 2 after the third.
    if (timer.repeat != kRepeatForever && timer.runs > timer.repeat) {
        timer.removed = true;
        return false;
    }
    return true;
}

void Scheduler::sweep()
{
    if (updating_) return;
    // Freeing a step can free a node it holds, whose destructor unschedules (and sweeps)
    // again: the removed timers leave the list first and are freed once it is whole.
    std::vector<std::unique_ptr<Timer>> removed;
    for (auto& timer : timers_) {
        if (timer->removed) removed.push_back(std::move(timer));
    }
    if (removed.empty()) return;
    std::erase(timers_, nullptr);
}

} // namespace sk
