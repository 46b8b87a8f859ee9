/*
 * Turns the time between display calls into whole director steps; the stepper keeps the remainder
 * for the next call.
 */
#include "engine/loop/RenderLoop.h"

#include "engine/loop/Director.h"

namespace sk {

int RenderLoop::renderFrame(Director& director)
{
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = last_ ? std::chrono::duration<double>(now - *last_).count() : 0.0;
    last_ = now;
    const double interval = director.getAnimationInterval();
    const int due = stepper_.advance(elapsed, interval);
    Renderer* renderer = director.getRenderer();
    for (int i = 0; i < due; ++i) {
        // With three steps due, the first two run with a null renderer and the third gets the real
        // one back.
        director.setRenderer(i + 1 == due ? renderer : nullptr);
        director.step(static_cast<float>(interval));
    }
    director.setRenderer(renderer);
    return due;
}

} // namespace sk
