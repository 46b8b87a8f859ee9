/*
 * Checks how uneven stretches of real time become whole steps of a fixed length. Each table row
 * feeds its elapsed times one by one to a fresh stepper, so no carry leaks between rows, then
 * compares the steps due after each call and the time left over.
 */
#include "engine/loop/FrameStepper.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kSixtieth = 1.0 / 60.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct StepCase {
    std::string name;
    std::vector<double> elapsed; // seconds fed, one call each
    std::vector<int> steps; // steps due after each call
    double carry; // seconds left at the end
    double interval = kSixtieth;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is printed by its name.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameStepperTable : public testing::TestWithParam<StepCase> { };

TEST_P(FrameStepperTable, RealTimeBecomesWholeCappedSteps)
{
    const StepCase& c = GetParam();
    sk::FrameStepper stepper;
    std::vector<int> steps;
    for (double elapsed : c.elapsed)
        steps.push_back(stepper.advance(elapsed, c.interval));
    EXPECT_EQ(steps, c.steps);
    // The carry comes from floating-point sums and differences, so it is compared with a
    // tolerance.
    EXPECT_NEAR(stepper.carry(), c.carry, 1e-9);
}

// At 1/60 s, 0.036 s gives 2 steps and carries about 0.00267; adding 0.014 completes a third, even
// if rounding lands a hair short. A call yields at most 4 steps: 4.5 frames keep their half frame,
// while 2 s gives 4 and carries nothing.
INSTANTIATE_TEST_SUITE_P(FrameStepper, FrameStepperTable,
    testing::Values(StepCase { "NothingYet", { 0.0 }, { 0 }, 0 },
        StepCase { "OneFrame", { kSixtieth }, { 1 }, 0 },
        StepCase { "PartsOfAFrameAddUp", { 0.006, 0.006, 0.006 }, { 0, 0, 1 }, 0.018 - kSixtieth },
        StepCase { "RemainderCarries", { 0.025, 0.025 }, { 1, 2 }, 0.05 - 3 * kSixtieth },
        StepCase { "ThreeFramesAtOnceAreThreeSteps", { 3 * kSixtieth }, { 3 }, 0 },
        StepCase { "WholeFramesInDecimalPartsStillStep", { 0.036, 0.014 }, { 2, 1 }, 0 },
        StepCase { "ExactlyTheCapKeepsItsRemainder", { 4.5 * kSixtieth }, { 4 }, 0.5 * kSixtieth },
        StepCase { "LongPauseIsCappedAndTheRestDropped", { 2.0, kSixtieth / 2 }, { 4, 0 }, kSixtieth / 2 },
        StepCase {
            "BadElapsedTimesAddNothing", { kSixtieth / 2, -1.0, kNaN, kInf, kSixtieth / 2 }, { 0, 0, 0, 0, 1 }, 0 },
        StepCase { "LongerIntervalTakesLongerSteps", { 0.25 }, { 2 }, 0.05, 0.1 },
        StepCase { "ZeroIntervalMakesNoStep", { 1.0 }, { 0 }, 0, 0.0 },
        StepCase { "NegativeIntervalMakesNoStep", { 1.0 }, { 0 }, 0, -kSixtieth },
        StepCase { "NaNIntervalMakesNoStep", { 1.0 }, { 0 }, 0, kNaN }),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

} // namespace
