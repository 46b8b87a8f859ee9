#pragma once
// A play screen's scheduled steps as one table: resuming registers the rows in
// table order (which is the order they run each frame), pausing removes the
// pausable ones. Keys are the step names the scheduler and the tests know.

#include <span>

namespace run {

template <class Owner> struct Step {
    const char* key;
    void (*run)(Owner&, float);
    // Seconds between runs (0: every frame), or below 0 when the step does not
    // run on this screen at the moment (a pet step without that pet).
    float (*interval)(const Owner&);
    bool pausable = true;
};

inline constexpr float kEveryFrame = 0;
inline constexpr float kNotScheduled = -1;

template <class Owner> void scheduleSteps(Owner& owner, std::span<const Step<Owner>> steps)
{
    for (const Step<Owner>& step : steps) {
        const float interval = step.interval(owner);
        if (interval < 0) continue;
        owner.schedule([&owner, run = step.run](float dt) { run(owner, dt); }, step.key, interval);
    }
}

template <class Owner> void unschedulePausableSteps(Owner& owner, std::span<const Step<Owner>> steps)
{
    for (const Step<Owner>& step : steps)
        if (step.pausable) owner.unschedule(step.key);
}

} // namespace run
