#pragma once
// Timers and actions sum float frame times; a due time counts as reached when
// the sum is within this many seconds of it, so 6 frames of 1/60 s always make
// 0.1 s whatever the rounding.

namespace sk {

inline constexpr double kTimeEpsilon = 1e-6;

} // namespace sk
