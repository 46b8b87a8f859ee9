// The built-in pilot in a boss battle: it lives through the opening volleys
// and rushes and keeps shooting the boss.

#include "game/autopilot/Autopilot.h"
#include "tests/boss/BossFixture.h"

namespace {

class AutopilotBattleTest : public BossTest, public testing::WithParamInterface<int> { };

TEST_P(AutopilotBattleTest, SurvivesTheFirstVolleysAndWearsTheBossDown)
{
    GameBossDialogLayer* fight = reachBattle(6, GetParam(), kTough);
    ASSERT_NE(fight, nullptr);
    harness.runningScene()->addChild(Autopilot::create());
    harness.runSeconds(12);
    EXPECT_EQ(fight->getReliveCount(), 0);
    EXPECT_TRUE(fight->getRole()->isActive());
    EXPECT_LT(fight->getBoss()->getCurrentHP(), kTough);
}

// The first boss, the one that rushes most, the one that dives, the fans of 31,
// the volleys of 32 that come on top of each other and the changing boss 33.
INSTANTIATE_TEST_SUITE_P(Bosses, AutopilotBattleTest, testing::Values(19, 22, 23, 31, 32, 33),
    [](const auto& info) { return "boss" + std::to_string(info.param); });

} // namespace
