// The state a replay checks: each field follows what decides the run.

#include "game/run/StateChecksum.h"

#include "engine/base/Random.h"
#include "tests/run/RunFixture.h"

namespace {

class StateChecksumTest : public RunTest {
protected:
    // Reads the state afresh on each call, so a test can compare a field before and after a
    // change. A missing field gives "(none)" and can be checked like a value.
    std::string field(const std::string& name) const
    {
        for (const auto& [key, value] : gameStateFields(harness.runningScene())) {
            if (key == name) return value;
        }
        return "(none)";
    }
};

TEST_F(StateChecksumTest, EachFieldFollowsWhatDecidesTheRun)
{
    writeLevel(1, row(400, 10, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    ASSERT_NE(startRun(1), nullptr);
    Enemy* enemy = placeEnemy({ 320, 700 }, ENEMY_NORMAL_1, 5);
    const StateFields before = gameStateFields(harness.runningScene());
    EXPECT_EQ(field("screen"), "GameLayer");
    // The field begins with the number of enemies and a colon.
    EXPECT_EQ(field("enemies").substr(0, 2), "1:");
    // Reading the state changes nothing, and cosmetic randomness is not gameplay.
    sk::CosmeticRandom::shared().unit();
    EXPECT_EQ(gameStateFields(harness.runningScene()), before);

    const std::string enemies = field("enemies");
    // One point off five leaves the enemy alive, so the field changes through its hit points and
    // not through the count.
    enemy->hurt(1);
    EXPECT_NE(field("enemies"), enemies) << "hit points are part of the state";
    const std::string draws = field("draws");
    // A single gameplay draw must show up, even when nothing visible in the run has changed yet.
    sk::GameRandom::next();
    EXPECT_NE(field("draws"), draws);
    const std::string role = field("role");
    moveRole({ 100, 200 });
    EXPECT_NE(field("role"), role);
    EXPECT_EQ(field("boss"), "(none)") << "battle fields only while a battle is open";
}

} // namespace
