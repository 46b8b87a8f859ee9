// What protects the role in a level run and what the boom item pays: a rush against
// barriers and enemies, kills credited by the boom, and the role kept on the screen.

#include "tests/run/RunFixture.h"

#include "persistence/GameManager.h"

namespace {

class ProtectionTest : public RunTest {
protected:
    GameLayer* start()
    {
        writeLevel(1, row(500, 5, { kNothing, kNothing, kNothing, kNothing, kNothing }));
        GameLayer* game = startRun(1);
        if (game) moveRole(kRolePoint);
        return game;
    }
    int barriers(const GameLayer& game) const
    {
        int n = 0;
        for (size_t i = 0; i < game.getItems().size(); ++i)
            n += game.getItems()[i]
                && game.getItems()[i]->getBarrierItemProperty().barrierItemType == BARRIER_1;
        return n;
    }
};

struct Contact {
    const char* name;
    int type; // a barrier or an enemy code
    int kills; // credited by the contact
};

class RushContactTest : public ProtectionTest, public testing::WithParamInterface<Contact> { };

// While rushing the role flies through barriers and enemies: a barrier bursts, an enemy
// dies with a credited kill (a rush enemy without one), and she flies on.
TEST_P(RushContactTest, RushingRoleBreaksThroughUnharmed)
{
    const Contact& c = GetParam();
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    placeItem(kRolePoint, ITEM_RUSH);
    harness.runFrames(1);
    ASSERT_TRUE(game->getRole()->isRushing());
    ASSERT_FALSE(game->getRole()->isInvincible());
    const int kills = game->getKillCount();
    if (c.type == BARRIER_1)
        placeItem(kRolePoint, BARRIER_1);
    else
        placeEnemy(kRolePoint, c.type, kTough);
    harness.runFrames(2);
    EXPECT_TRUE(game->getRole()->isActive());
    EXPECT_EQ(game->getRunResult(), RunResult::Running);
    EXPECT_EQ(game->getEnemyList().count(), 0u);
    EXPECT_EQ(barriers(*game), 0);
    EXPECT_EQ(game->getKillCount(), kills + c.kills);
}

INSTANTIATE_TEST_SUITE_P(Contacts, RushContactTest,
    testing::Values(Contact { "barrier", BARRIER_1, 0 }, Contact { "enemy", ENEMY_NORMAL_1, 1 },
        Contact { "rush_enemy", ENEMY_RUSH, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// The boom item kills every enemy of the run, above the screen and rush enemies too,
// each a credited kill with its score and its drop.
TEST_F(ProtectionTest, BoomCreditsEveryEnemyItKills)
{
    GameManager::sharedGameManager()->setItemBoomCount(1);
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    game->getRole()->setShooting(false);
    placeEnemy({ 192, 600 }, ENEMY_NORMAL_1, kTough);
    placeEnemy({ 448, 700 }, ENEMY_NORMAL_1, kTough);
    placeEnemy({ 64, 800 }, ENEMY_RUSH);
    placeEnemy({ 576, 1100 }, ENEMY_NORMAL_1, kTough); // not yet on the screen
    const int kills = game->getKillCount();
    const int score = game->getCurrentScore();
    const size_t items = game->getItems().count();
    ASSERT_TRUE(tapWidget("Button_boom"));
    EXPECT_EQ(GameManager::sharedGameManager()->getItemBoomCount(), 0);
    EXPECT_EQ(game->getEnemyList().count(), 0u);
    EXPECT_EQ(game->getKillCount(), kills + 4);
    EXPECT_EQ(game->getCurrentScore(), score + 3 * 10);
    EXPECT_EQ(game->getItems().count(), items + 4);
}

struct Edge {
    const char* name;
    sk::Vec2 travel; // of the finger
    bool horizontal;
};

class EdgeTest : public ProtectionTest, public testing::WithParamInterface<Edge> { };

// A drag past the left or bottom edge stops the role with half her collision box (two
// thirds of her picture) from the edge, so the box just touches it.
TEST_P(EdgeTest, RoleStopsHalfHerBoxFromTheEdge)
{
    const Edge& e = GetParam();
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    Role* role = game->getRole();
    const sk::Vec2 from = role->getPosition();
    harness.drag(from, from + e.travel, 20);
    const sk::Size picture = role->getContentSize();
    if (e.horizontal)
        EXPECT_FLOAT_EQ(role->getPositionX(), picture.width * 2 / 3 / 2);
    else
        EXPECT_FLOAT_EQ(role->getPositionY(), picture.height * 2 / 3 / 2);
    const sk::Rect box = role->collideRect();
    EXPECT_NEAR(e.horizontal ? box.getMinX() : box.getMinY(), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeTest,
    testing::Values(Edge { "left", { -600, 0 }, true }, Edge { "bottom", { 0, -400 }, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
