#include "engine/loop/FrameStepper.h"

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

// Elapsed times that add up to whole steps in decimal (three of 1/60 s) may fall
// a rounding error short in binary; this share of a step still counts as due.
constexpr double kStepTolerance = 1e-6;

} // namespace

int FrameStepper::advance(double elapsedSeconds, double interval)
{
    if (!(interval > 0) || !std::isfinite(interval)) return 0;
    if (elapsedSeconds > 0 && std::isfinite(elapsedSeconds)) carry_ += elapsedSeconds;
    const double due = std::floor(carry_ / interval + kStepTolerance);
    if (due > kMaxSteps) {
        carry_ = 0;
        return kMaxSteps;
    }
    carry_ = std::max(0.0, carry_ - due * interval);
    return static_cast<int>(due);
}

} // namespace sk
