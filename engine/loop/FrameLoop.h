#pragma once
// The one frame loop of every host (the window, the phone's renderer, headless runs
// and the tests): it runs the shared director in steps, each one Director::update
// of a whole frame interval, and draws once after the last step of a batch.
//
// A host with a display feeds the real time that passed (advance, or advanceToNow
// on a monotonic clock): the steps due are whole animation intervals, at most
// FrameStepper::kMaxSteps of them, so a slow frame never spirals. A headless host
// runs exactly one step of 1/60 s a frame (runFrame), so a run is the same frame
// by frame.
//
// A step: the hooks' before, the update, the fake game clock (when one is given)
// moving on by 1/60 s, the hooks' after. Then the renderer (not owned; the host
// owns it) draws the running scene, unless none is set or the director is stopped.

#include "engine/loop/FrameStepper.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace sk {

class FakeClock;
class Renderer;

// Takes part in every step a loop runs: a host's replay and journey drivers.
// Steps are numbered from 1 in the order the loop runs them.
class StepHooks {
public:
    virtual void beforeStep(uint64_t step) = 0;
    virtual void afterStep(uint64_t step) = 0;
    // True once the loop should run no more steps; a batch ends there.
    virtual bool stopsSteps() const = 0;

protected:
    ~StepHooks() = default;
};

class FrameLoop {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameTime = 1.0f / kFramesPerSecond;

    // Without a fake clock the game clock is left alone (real time).
    explicit FrameLoop(FakeClock* clock = nullptr)
        : clock_(clock)
    {
    }

    // Null draws nothing.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Null for none.
    void setHooks(StepHooks* hooks) { hooks_ = hooks; }

    // A headless frame: one step of exactly 1/60 s, then the draw.
    void runFrame();
    // Adds `elapsedSeconds` of real time and runs the steps of the director's
    // animation interval that are due; returns how many ran.
    int advance(double elapsedSeconds);
    // advance() by the real time since the previous call; the first call only
    // starts the clock.
    int advanceToNow();

    uint64_t framesRun() const { return frames_; }

private:
    int runSteps(int count, float dt);
    void countStep();

    FakeClock* clock_;
    Renderer* renderer_ = nullptr;
    StepHooks* hooks_ = nullptr;
    FrameStepper stepper_;
    std::optional<std::chrono::steady_clock::time_point> lastCall_;
    uint64_t frames_ = 0;
};

} // namespace sk
