// Which background a run shows: a regular level its chapter's, levels 46 and 47 the candy
// land, and levels 43 to 45 and the endless run one of the first five chapters', drawn anew
// for each run (so the bonus boss of level 45 flies over whichever of them comes up).
#include "tests/run/RunFixture.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

struct BackgroundCase {
    int level;
    std::set<int> backgrounds; // the chapter numbers it may show
};

const BackgroundCase kCases[] = {
    { 1, { 1 } },
    { 6, { 1 } },
    { 7, { 2 } },
    { 30, { 5 } },
    { 31, { 6 } },
    { 42, { 7 } },
    { 43, { 1, 2, 3, 4, 5 } },
    { 45, { 1, 2, 3, 4, 5 } },
    { 46, { 8 } },
    { 47, { 8 } },
};

// Runs started a few minutes apart, each drawing its own background.
constexpr int kRuns = 6;
constexpr long kSecondsApart = 317;

class BackgroundTest : public RunTest, public testing::WithParamInterface<BackgroundCase> { };

TEST_P(BackgroundTest, ARunShowsABackgroundItsLevelMayHave)
{
    const BackgroundCase& c = GetParam();
    writeLevel(c.level, row(200, 10, { 40, 40, 40, 40, 40 }));
    std::set<int> shown;
    for (int i = 0; i < kRuns; ++i) {
        harness.clock().set({ GameHarness::kDefaultStart.seconds + i * kSecondsApart, 0 });
        GameLayer* game = startRun(c.level);
        ASSERT_NE(game, nullptr);
        const std::string& file = game->getBackgroundFile();
        int number = 0;
        ASSERT_EQ(std::sscanf(file.c_str(), "bg/bg_%d.jpg", &number), 1) << file;
        EXPECT_TRUE(c.backgrounds.count(number)) << "level " << c.level << " shows " << file;
        shown.insert(number);
    }
    // A drawn background differs between runs.
    if (c.backgrounds.size() > 1) {
        EXPECT_GT(shown.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BackgroundTest, testing::ValuesIn(kCases),
    [](const auto& info) { return "level_" + std::to_string(info.param.level); });

} // namespace
