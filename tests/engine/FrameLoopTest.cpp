// The hosts' one frame loop on the real director: real time becomes whole steps with a capped
// catch-up, each step runs between the hooks, and only the end of a batch draws.
#include "engine/loop/FrameLoop.h"
#include "engine/render/PixelRenderer.h"
#include "engine/scene/Layer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr sk::Size kFrameSize { 64, 96 };

// What happened, in order: "before N", "update N", "after N", "draw N" (N: the director's frame).
using Events = std::vector<std::string>;

// Logs each finished drawing with the director's frame count at that moment, so "draw 3" means the
// picture shows the state after step 3.
class RecordingRenderer : public sk::PixelRenderer {
public:
    explicit RecordingRenderer(Events& events)
        : PixelRenderer(kFrameSize)
        , events_(events)
    {
    }
    void endFrame() override
    {
        events_.push_back("draw " + std::to_string(sk::Director::shared().getTotalFrames()));
        PixelRenderer::endFrame();
    }

private:
    Events& events_;
};

// Logs both sides of each step and can end the run. `stepsRun` is updated in afterStep(), so with
// `stopAfter` at 2 the loop is told to stop only once step 2 is complete.
class RecordingHooks : public sk::StepHooks {
public:
    explicit RecordingHooks(Events& events)
        : events_(events)
    {
    }
    void beforeStep(uint64_t step) override { events_.push_back("before " + std::to_string(step)); }
    void afterStep(uint64_t step) override
    {
        events_.push_back("after " + std::to_string(step));
        stepsRun = step;
    }
    bool stopsSteps() const override { return stopAfter > 0 && stepsRun >= stopAfter; }

    uint64_t stepsRun = 0;
    uint64_t stopAfter = 0; // 0: never stops

private:
    Events& events_;
};

// Connects a real director, a recording renderer and recording hooks to one loop. Member order
// matters: `events` comes before the renderer and hooks that hold references to it, and those come
// before the loop that is given pointers to them.
class FrameLoopFixture {
public:
    FrameLoopFixture()
    {
        const auto layer = sk::Layer::create();
        harness.show(layer);
        // The callback captures `this`, so the fixture must stay where it was built. The director
        // raises its frame count before scheduled callbacks run, so the first one logs "update 1".
        layer->schedule([this](float) { record("update"); }, "record");
        loop.setRenderer(&renderer);
        loop.setHooks(&hooks);
    }

    void record(const std::string& what)
    {
        events.push_back(what + " " + std::to_string(harness.director().getTotalFrames()));
    }
    // Only the draws, as the frames they showed.
    Events draws() const
    {
        Events only;
        for (const std::string& e : events)
            if (e.starts_with("draw")) only.push_back(e);
        return only;
    }

    GameHarness harness { kFrameSize };
    Events events;
    RecordingRenderer renderer { events };
    RecordingHooks hooks { events };
    sk::FrameLoop loop;
};

// `elapsed` and `steps` go together by index, one pair per advance() call, while `draws` covers
// the whole run.
struct BatchCase {
    std::string name;
    std::vector<double> elapsed; // real seconds fed, one advance() each
    std::vector<int> steps; // steps each call ran
    Events draws; // every draw, by the frame it showed
    uint64_t stopAfter = 0; // the hooks stop the loop after this step (0: never)
};

void PrintTo(const BatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameLoopBatches : public testing::TestWithParam<BatchCase> {
protected:
    FrameLoopFixture f;
};

TEST_P(FrameLoopBatches, RealTimeRunsWholeCappedStepsAndDrawsTheLastOfEachBatch)
{
    const BatchCase& c = GetParam();
    f.hooks.stopAfter = c.stopAfter;
    std::vector<int> steps;
    for (double elapsed : c.elapsed)
        steps.push_back(f.loop.advance(elapsed));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(f.draws(), c.draws);
    uint64_t total = 0;
    for (int s : c.steps)
        total += static_cast<uint64_t>(s);
    // With the director never stopped, the loop's own count and the director's both have to equal
    // the sum of the steps.
    EXPECT_EQ(f.loop.framesRun(), total);
    EXPECT_EQ(f.harness.director().getTotalFrames(), total);
}

// Three parts of 0.006 s make 0.018, just over one frame of 0.01667, so only the third call steps.
// Two seconds would be 120 steps, but the cap ends the batch at frame 4; the next single frame
// gives one step, which shows that the excess is dropped and not carried over. In the last row the
// hooks end the first batch after step 2, which is drawn, and the second call runs and draws
// nothing.
INSTANTIATE_TEST_SUITE_P(FrameLoop, FrameLoopBatches,
    testing::Values(BatchCase { "NoTimeRunsAndDrawsNothing", { 0.0 }, { 0 }, {} },
        BatchCase { "PartsOfAFrameWaitThenOneStepDraws", { 0.006, 0.006, 0.006 }, { 0, 0, 1 }, { "draw 1" } },
        BatchCase { "OneFrameIsOneStepAndOneDraw", { kFrame, kFrame }, { 1, 1 }, { "draw 1", "draw 2" } },
        BatchCase { "ThreeFramesAtOnceDrawOnlyTheLast", { 3 * kFrame }, { 3 }, { "draw 3" } },
        BatchCase { "SlowFrameCatchesUpAtMostTheCap", { 2.0, kFrame }, { sk::FrameStepper::kMaxSteps, 1 },
            { "draw 4", "draw 5" } },
        BatchCase { "HooksEndABatchEarlyAndItsLastStepDraws", { 3 * kFrame, 3 * kFrame }, { 2, 0 },
            { "draw 2" }, 2 }),
    [](const testing::TestParamInfo<BatchCase>& info) { return info.param.name; });

TEST(FrameLoop, EachStepRunsBetweenTheHooksAndTheDrawFollowsTheBatch)
{
    FrameLoopFixture f;
    // Two frames of time in one call: each step is complete, hooks included, before the next
    // begins, and a single draw follows both.
    f.loop.advance(2 * kFrame);
    EXPECT_EQ(f.events,
        (Events { "before 1", "update 1", "after 1", "before 2", "update 2", "after 2", "draw 2" }));
}

TEST(FrameLoop, StoppedDirectorIsNeitherUpdatedNorDrawnWhileTheHooksStillRun)
{
    FrameLoopFixture f;
    f.harness.director().stopAnimation();
    // The loop still counts two steps while the director stands still. Its frame count stays at 0,
    // so the first picture after the restart is "draw 1" although the loop is on its third step.
    EXPECT_EQ(f.loop.advance(2 * kFrame), 2);
    EXPECT_EQ(f.events, (Events { "before 1", "after 1", "before 2", "after 2" }));
    f.harness.director().startAnimation();
    f.loop.runFrame();
    EXPECT_EQ(f.events.back(), "draw 1");
}

TEST(FrameLoop, HeadlessFrameIsOneSixtiethWhateverTheIntervalAndTheClockKeepsExactSeconds)
{
    FrameLoopFixture f;
    // This loop moves the fake clock by itself, unlike `f.loop`, which was given none. Both drive
    // the same director.
    sk::FrameLoop headless(&f.harness.clock());
    headless.setRenderer(&f.renderer);
    sk::Director& director = f.harness.director();
    // An interval far from one sixtieth, to show that runFrame() ignores it.
    director.setAnimationInterval(0.1);
    const sk::TimeValue start = f.harness.clock().now();
    headless.runFrame();
    EXPECT_EQ(director.getDeltaTime(), sk::FrameLoop::kFrameTime);
    // 16666.67 µs rounds up to 16667 for the first frame. Sixty such steps would overshoot the
    // second by 20 µs, so later frames have to make up for the rounding.
    EXPECT_EQ(f.harness.clock().now().microseconds, start.microseconds + 16667);
    // Starts at 1 because one frame has already run, which makes sixty in all.
    for (int i = 1; i < sk::FrameLoop::kFramesPerSecond; ++i)
        headless.runFrame();
    EXPECT_EQ(f.harness.clock().now().seconds, start.seconds + 1);
    EXPECT_EQ(f.harness.clock().now().microseconds, start.microseconds);
    EXPECT_EQ(f.draws().size(), size_t(sk::FrameLoop::kFramesPerSecond));
    // The loop without a fake clock leaves the game clock alone.
    director.setAnimationInterval(kFrame);
    EXPECT_EQ(f.loop.advance(kFrame), 1);
    EXPECT_EQ(f.harness.clock().now().seconds, start.seconds + 1);
    EXPECT_EQ(f.harness.clock().now().microseconds, start.microseconds);
}

} // namespace
