#pragma once
// Per-target timed steps, run once a frame by the director.
//
// A step is keyed by (target, key): scheduling the same key again on a target
// replaces the old step, which stops; the new one is registered afresh (last in
// the order, counting from zero). Steps due in one frame run in registration order.
//
// Timing: a step with interval 0 runs every frame and receives the frame's dt.
// A step with an interval runs whenever a whole interval has accumulated and
// receives the interval; the remainder carries over, so a 0.1 s step at 60 frames
// per second runs every 6th frame without drift. After a long frame it runs once
// per elapsed interval, at most kMaxCatchUpRuns times; time beyond that is dropped
// so a stall never snowballs. A delay postpones the first run (which receives the
// time waited); `repeat` counts runs after the first, kRepeatForever never ends.
//
// Scheduling and unscheduling from inside a step are safe: a step scheduled
// during a frame first runs in the next frame; an unscheduled step never runs
// again, not even later in the same frame.

#include "engine/base/FlatSet.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace sk {

class Scheduler : public Ref {
public:
    using Step = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();
    static constexpr int kMaxCatchUpRuns = 8;

    // `target` only identifies the owner (usually a node); it is never dereferenced.
    void schedule(const void* target, const std::string& key, Step step, float interval = 0,
        unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const void* target, const std::string& key, Step step, float delay);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;

    // A paused target's steps do not run and their time does not accumulate.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs one frame of steps.
    void update(float dt);

private:
    struct Timer {
        const void* target;
        std::string key;
        std::shared_ptr<const Step> step; // shared so a running step survives its own replacement
        float interval;
        unsigned repeat;
        float delay;
        double elapsed = 0;
        unsigned runs = 0;
        bool removed = false;
    };

    Timer* find(const void* target, const std::string& key) const;
    void advance(Timer& timer, float dt);
    // Runs the step; false when the timer has ended (unscheduled or out of repeats).
    bool fire(Timer& timer, float dt);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    FlatSet<const void*> paused_;
    bool updating_ = false;
};

} // namespace sk
