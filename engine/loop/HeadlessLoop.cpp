/*
 * Steps the director by a fixed 1/60 s, then moves the fake clock by the difference between two
 * rounded running totals, so rounding errors never pile up.
 */
#include "engine/loop/HeadlessLoop.h"

namespace sk {
namespace {

int64_t microsAfter(uint64_t frames)
{
    return static_cast<int64_t>(
        (frames * 1000000 + HeadlessLoop::kFramesPerSecond / 2) / HeadlessLoop::kFramesPerSecond);
}

} // namespace

void HeadlessLoop::runFrame()
{
    director_.step(kFrameTime);
    const int64_t before = microsAfter(frames_);
    ++frames_;
    if (clock_) clock_->advance(static_cast<double>(microsAfter(frames_) - before) / 1e6);
}

} // namespace sk
