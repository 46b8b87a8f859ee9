#pragma once
// The frame loop of a host whose display calls it once per frame (the phone's
// renderer): each call runs the director for the real time since the previous
// call, on a monotonic clock, in whole steps of its animation interval
// (FrameStepper). Only the last step of a batch draws, through the director's
// renderer when one is set. The first call only starts the clock.
// The game clock (sk::Clock) is not touched.

#include "engine/loop/FrameStepper.h"

#include <chrono>
#include <optional>

namespace sk {

class Director;

class RenderLoop {
public:
    // Runs the steps that are due on `director`; returns how many ran.
    int renderFrame(Director& director);

private:
    FrameStepper stepper_;
    std::optional<std::chrono::steady_clock::time_point> last_;
};

} // namespace sk
