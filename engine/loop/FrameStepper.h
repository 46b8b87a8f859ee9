#pragma once
// Real time into whole frame steps: game logic moves by fixed amounts per frame,
// so the frame loop (FrameLoop) feeds the time that passed and runs the steps
// that are due, each of exactly one frame interval. What is left of a step
// carries to the next call.
// A slow frame is followed by at most kMaxSteps catch-up steps, so it never
// spirals; the time beyond them is dropped.

namespace sk {

class FrameStepper {
public:
    static constexpr int kMaxSteps = 4;

    // Adds `elapsedSeconds` and returns how many steps of `interval` seconds are
    // due now. A negative or non-finite elapsed time adds nothing; an interval
    // that is not a positive number makes no step.
    int advance(double elapsedSeconds, double interval);
    // Seconds waiting for the next step.
    double carry() const { return carry_; }

private:
    double carry_ = 0;
};

} // namespace sk
