// The renderer's frame entry called from Java in a real JVM: each display frame runs the game for
// the real time since the last one, in whole steps, capped, and draws once.
#include "tests/jni/LaunchedAppTest.h"

#include "android/jni/SurfaceRenderer.h"
#include "engine/loop/Director.h"
#include "engine/loop/FrameStepper.h"
#include "engine/render/PixelRenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A real pixel renderer that counts the frames it finished.
class CountingRenderer : public sk::PixelRenderer {
public:
    using PixelRenderer::PixelRenderer;
    void endFrame() override
    {
        ++frames;
        PixelRenderer::endFrame();
    }
    int frames = 0;
};

struct DisplayFrame {
    uint64_t steps; // director frames it ran
    int draws; // frames it drew
};

class RenderFrameJni : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        surfaceCreated(720, 1280);
        surfaceFrameLoop().setRenderer(&renderer_);
    }

    void TearDown() override
    {
        surfaceFrameLoop().setRenderer(nullptr);
        LaunchedAppTest::TearDown();
    }

    // What one display frame does `after` the previous one.
    DisplayFrame displayFrameAfter(std::chrono::milliseconds after)
    {
        drawFrame();
        std::this_thread::sleep_for(after);
        sk::Director& director = sk::Director::shared();
        const uint64_t steps = director.getTotalFrames();
        const int draws = renderer_.frames;
        drawFrame();
        return { director.getTotalFrames() - steps, renderer_.frames - draws };
    }

    CountingRenderer renderer_ { { 720, 1280 } };
};

TEST_F(RenderFrameJni, DisplayFrameRunsWholeStepsOfTheFrameIntervalAndDrawsOnce)
{
    const DisplayFrame frame = displayFrameAfter(40ms);
    EXPECT_GE(frame.steps, 1u);
    EXPECT_LE(frame.steps, uint64_t(sk::FrameStepper::kMaxSteps));
    EXPECT_EQ(frame.draws, 1);
    const sk::Director& director = sk::Director::shared();
    EXPECT_FLOAT_EQ(director.getDeltaTime(), static_cast<float>(director.getAnimationInterval()));
    EXPECT_EQ(surfaceFrameLoop().getRenderer(), &renderer_);
}

TEST_F(RenderFrameJni, LongPauseCatchesUpAtMostTheCapAndDrawsOnlyTheLastStep)
{
    const DisplayFrame frame = displayFrameAfter(300ms);
    EXPECT_GE(frame.steps, 1u);
    EXPECT_LE(frame.steps, uint64_t(sk::FrameStepper::kMaxSteps));
    EXPECT_EQ(frame.draws, 1);
}

} // namespace
