/*
 * Drives a scheduler by hand with chosen frame lengths and checks when its steps run, in which
 * order and with which time. The steps append their name and frame number to one log and the
 * seconds they received to another, and the assertions read those two lists after a number of
 * frames. The frame counter goes up before the update, so a logged frame number counts from 1. The
 * last suite reuses the same fixture with a table of frame lengths for one delayed, repeating
 * step.
 */
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 1/60 has no exact float value, so the exact run counts below also require that rounding over
// hundreds of frames neither loses nor adds a run.
constexpr float kFrameSeconds = 1.0f / 60.0f;

class SchedulerTest : public testing::Test {
protected:
    void runFrames(int count, float dt = kFrameSeconds)
    {
        for (int i = 0; i < count; ++i) {
            // Raised before the update, so steps run by the first update log "@1" and a step due
            // after 0.1 s logs "@6".
            ++frame;
            scheduler.update(dt);
        }
    }
    // A step that records "<name>@<frame>" and the time it received.
    sk::Scheduler::Step recorder(const std::string& name)
    {
        // The name is copied, but the fixture is captured by pointer, so the step may run only
        // while the fixture lives. The frame number is read when the step runs, not when it is
        // made.
        return [this, name](float dt) {
            log.push_back(name + "@" + std::to_string(frame));
            received.push_back(dt);
        };
    }

    sk::RefPtr<sk::Scheduler> holder = sk::makeRef<sk::Scheduler>();
    // Bound to what holder points at, so it has to be declared after holder: members are
    // initialised in declaration order.
    sk::Scheduler& scheduler = *holder;
    int frame = 0;
    std::vector<std::string> log;
    std::vector<float> received;
    const int targetA = 0, targetB = 0; // identities only
};

TEST_F(SchedulerTest, StepsDueInOneFrameRunInRegistrationOrderAcrossTargets)
{
    scheduler.schedule(&targetB, "b1", recorder("b1"), 0.1f);
    scheduler.schedule(&targetA, "a1", recorder("a1"));
    scheduler.schedule(&targetB, "b2", recorder("b2"));
    scheduler.schedule(&targetA, "a2", recorder("a2"), 0.1f);
    // Scheduling a key again registers it afresh, last in the order.
    scheduler.schedule(&targetA, "a1", recorder("a1"));
    // 0.1 s is 6 frames, so frame 6 is the first on which all four steps are due. The every-frame
    // steps also logged frames 1 to 5, hence only the last four entries are compared.
    runFrames(6);
    const std::vector<std::string> lastFrame(log.end() - 4, log.end());
    EXPECT_EQ(lastFrame, (std::vector<std::string> { "b1@6", "b2@6", "a2@6", "a1@6" }));
    // If the first registration of a1 had survived the second, a1 would have run twice on frame 1.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a1@1"), 1);
}

TEST_F(SchedulerTest, IntervalStepsKeepTimeOverManyFrames)
{
    struct Case {
        float interval;
        int frames;
        size_t runs;
    };
    // The remainder carries over: 0.18 s is 10.8 frames, so 55 runs in 10 s, not 600 / 11.
    const Case cases[]
        = { { 0, 600, 600 }, { 0.1f, 600, 100 }, { 0.18f, 600, 55 }, { 1.0f, 600, 10 }, { 0.5f, 29, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // The scheduler and the frame number carry on from case to case, so the logs are emptied
        // and the step is unscheduled at the end of each round.
        log.clear();
        received.clear();
        scheduler.schedule(&targetA, "tick", recorder("tick"), c.interval);
        runFrames(c.frames);
        EXPECT_EQ(log.size(), c.runs);
        // An interval step is handed its interval rather than the frame time; only an interval of
        // 0 passes the frame time through.
        for (float dt : received)
            EXPECT_FLOAT_EQ(dt, c.interval == 0 ? kFrameSeconds : c.interval);
        scheduler.unschedule(&targetA, "tick");
    }
}

TEST_F(SchedulerTest, LongFramesCatchUpOncePerIntervalUpToTheCap)
{
    scheduler.schedule(&targetA, "tick", recorder("tick"), 0.1f);
    // 0.35 s holds three whole intervals of 0.1 s, so the step runs three times in one frame and
    // 0.05 s is left over.
    runFrames(1, 0.35f);
    EXPECT_EQ(received, (std::vector<float>(3, 0.1f)));
    runFrames(1, 0.05f); // 0.05 carried + 0.05
    EXPECT_EQ(received.size(), 4u);

    received.clear();
    // 5 s would hold 50 intervals, but the runs stop at kMaxCatchUpRuns.
    runFrames(1, 5.0f);
    EXPECT_EQ(received.size(), static_cast<size_t>(sk::Scheduler::kMaxCatchUpRuns));
    // 0.05 s is shorter than the interval, so a run here could only come from time kept from the
    // long frame.
    runFrames(1, 0.05f); // the rest of the stall was dropped
    EXPECT_EQ(received.size(), static_cast<size_t>(sk::Scheduler::kMaxCatchUpRuns));
}

TEST_F(SchedulerTest, DelayAndRepeatGiveExactRunCounts)
{
    // A repeat of 2 means two runs after the first: frame 60 ends the delay of 1 s, then 30 frames
    // each lead to 90 and 120.
    scheduler.schedule(&targetA, "rep", recorder("rep"), 0.5f, 2, 1.0f);
    scheduler.scheduleOnce(&targetA, "once", recorder("once"), 8.0f);
    scheduler.schedule(&targetB, "late", recorder("late"), 0, sk::Scheduler::kRepeatForever, 0.25f);
    runFrames(600);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rep@60"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rep@90"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rep@120"), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.starts_with("rep@"); }), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "once@480"), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.starts_with("once@"); }), 1);
    // An every-frame step with a delay: first at frame 15, then every frame.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](auto& l) { return l.starts_with("late@"); }), 600 - 14);
    EXPECT_FALSE(scheduler.isScheduled(&targetA, "rep"));
    EXPECT_FALSE(scheduler.isScheduled(&targetA, "once"));
}

TEST_F(SchedulerTest, UnschedulingAndSchedulingFromInsideAStep)
{
    // Registered first, so it runs before the victim and can remove it in the same frame. The step
    // it adds has to wait for the next frame.
    scheduler.schedule(&targetA, "killer", [&](float) {
        log.push_back("killer");
        scheduler.unschedule(&targetB, "victim");
        scheduler.unschedule(&targetA, "killer");
        scheduler.schedule(&targetA, "newcomer", recorder("newcomer"));
    });
    scheduler.schedule(&targetB, "victim", recorder("victim"));
    // Unschedules itself in the middle of catching up: no further runs.
    scheduler.schedule(
        &targetB, "quitter",
        [&](float) {
            log.push_back("quitter");
            scheduler.unscheduleAllForTarget(&targetB);
        },
        0.1f);
    // One frame of 0.5 s makes the quitter due five times, yet it may log only once.
    runFrames(1, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string> { "killer", "quitter" }));
    runFrames(1);
    EXPECT_EQ(log.back(), "newcomer@2");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SchedulerTest, PausedTargetsNeitherRunNorAccumulateTime)
{
    scheduler.schedule(&targetA, "a", recorder("a"), 0.1f);
    scheduler.schedule(&targetB, "b", recorder("b"), 0.1f);
    runFrames(3);
    // Target A has gathered 3 of its 6 frames here. The pause covers frames 4 to 63, so the run
    // comes on frame 66 if that half interval is kept.
    scheduler.pauseTarget(&targetA);
    runFrames(60);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l[0] == 'a'; }), 0);
    scheduler.resumeTarget(&targetA);
    runFrames(3); // 3 frames before the pause + 3 after make the interval
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l[0] == 'a'; }), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a@66"), 1);
}

} // namespace

namespace {

// One row of the table; runs and received go together, one entry for each expected run.
struct DelayedRepeat {
    const char* name;
    float frame; // seconds a frame
    int frames;
    std::vector<std::string> runs;
    std::vector<float> received;
};

// SchedulerTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DelayedRepeatTest : public SchedulerTest, public testing::WithParamInterface<DelayedRepeat> { };

// A 0.5 s step delayed by 1.0 s, repeated 3 times: the first run comes on the frame the
// delay is reached and receives the delay; the time beyond the delay counts toward the
// next interval, even within the same frame.
TEST_P(DelayedRepeatTest, FirstRunEndsTheDelayAndItsOvershootCounts)
{
    const DelayedRepeat& c = GetParam();
    scheduler.schedule(&targetA, "late", recorder("late"), 0.5f, 3, 1.0f);
    runFrames(c.frames, c.frame);
    EXPECT_EQ(log, c.runs);
    // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(received.size(), c.received.size());
    for (size_t i = 0; i < received.size(); ++i)
        EXPECT_FLOAT_EQ(received[i], c.received[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Frames, DelayedRepeatTest,
    testing::Values(DelayedRepeat { "short_frames", 0.3f, 12, { "late@4", "late@5", "late@7", "late@9" },
                        { 1.0f, 0.5f, 0.5f, 0.5f } },
        DelayedRepeat { "one_long_frame", 1.7f, 1, { "late@1", "late@1" }, { 1.0f, 0.5f } },
        DelayedRepeat { "sixtieths", 1.0f / 60, 150, { "late@60", "late@90", "late@120", "late@150" },
            { 1.0f, 0.5f, 0.5f, 0.5f } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
