#pragma once
// Headless frames: exactly 1/60 s each, with the fake game clock moving along,
// so a run is the same frame by frame. Used by the headless host and the tests.

#include "engine/base/Clock.h"
#include "engine/loop/Director.h"

#include <cstdint>

namespace sk {

class HeadlessLoop {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameTime = 1.0f / kFramesPerSecond;

    // Without a fake clock the game clock is left alone (real time).
    HeadlessLoop(Director& director, FakeClock* clock)
        : director_(director)
        , clock_(clock)
    {
    }

    // One director step of 1/60 s, then the fake clock advances by the frame. It
    // moves by whole microseconds that add up to exact seconds (16667, 16667,
    // 16666, ...), and it keeps any jump a test makes between frames.
    void runFrame();
    uint64_t framesRun() const { return frames_; }

private:
    Director& director_;
    FakeClock* clock_;
    uint64_t frames_ = 0;
};

} // namespace sk
