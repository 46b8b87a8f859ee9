#include "engine/loop/FrameLoop.h"

#include "engine/base/Clock.h"
#include "engine/loop/Director.h"

namespace sk {
namespace {

// The game clock after `frames` steps, in whole microseconds that add up to exact
// seconds (16667, 16667, 16666, ...).
int64_t microsAfter(uint64_t frames)
{
    return static_cast<int64_t>(
        (frames * 1000000 + FrameLoop::kFramesPerSecond / 2) / FrameLoop::kFramesPerSecond);
}

} // namespace

void FrameLoop::runFrame()
{
    runSteps(1, kFrameTime);
}

int FrameLoop::advance(double elapsedSeconds)
{
    const double interval = Director::shared().getAnimationInterval();
    return runSteps(stepper_.advance(elapsedSeconds, interval), static_cast<float>(interval));
}

int FrameLoop::advanceToNow()
{
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = lastCall_ ? std::chrono::duration<double>(now - *lastCall_).count() : 0.0;
    lastCall_ = now;
    return advance(elapsed);
}

int FrameLoop::runSteps(int count, float dt)
{
    int ran = 0;
    for (; ran < count && !(hooks_ && hooks_->stopsSteps()); ++ran) {
        const uint64_t step = frames_ + 1;
        if (hooks_) hooks_->beforeStep(step);
        Director::shared().update(dt);
        countStep();
        if (hooks_) hooks_->afterStep(step);
    }
    Director& director = Director::shared();
    if (ran > 0 && renderer_ && director.isAnimating()) director.draw(*renderer_);
    return ran;
}

void FrameLoop::countStep()
{
    // The fake clock moves on from where it is, keeping any jump a test makes between frames.
    const int64_t before = microsAfter(frames_);
    ++frames_;
    if (clock_) clock_->advance(static_cast<double>(microsAfter(frames_) - before) / 1e6);
}

} // namespace sk
