// Boss battles: where each volley's shots start and fly, the changing boss's
// opening against the boom item, how long a battle's invincibility lasts, and
// the battle's own restart.

#include "tests/boss/BossFixture.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/MessageDialogs.h"

#include <vector>

namespace {

// AtRole is measured from the shot's own start, not from the boss, so the two shots of a pair fly
// in slightly different directions. Along takes its direction from the PlannedShot; the other two
// ignore that field.
enum class Flight { Down, AtRole, Along };
struct PlannedShot {
    sk::Vec2 offset; // from the boss
    Flight flight;
    sk::Vec2 direction; // of an Along shot
};
// One firing method and the shots it must add. The order of `shots` matters, because the test
// pairs them by index with the battle's bullet list.
struct Volley {
    const char* name;
    void (GameBossDialogLayer::*fire)();
    std::vector<PlannedShot> shots;
};

const sk::Vec2 kRight { 50, 0 };
const sk::Vec2 kLeft { -50, 0 };
// Without an offset the shot starts at the boss's own position.
PlannedShot along(sk::Vec2 direction, sk::Vec2 offset = {})
{
    return { offset, Flight::Along, direction };
}

class VolleyTest : public BossTest, public testing::WithParamInterface<Volley> { };

TEST_P(VolleyTest, ShotsStartBesideTheBossAndFlyTheirWay)
{
    const Volley& volley = GetParam();
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    fight->getBoss()->stopAllActions(); // no script volleys in between
    // The role stands in the way of aimed shots, and a hit must not disturb the battle while they
    // are measured.
    fight->getRole()->setInvincible(true);
    const sk::Vec2 rolePoint { 150, 200 };
    moveRole(rolePoint);
    // Read after the boss's actions are stopped; a boss still moving would make the offsets wrong.
    const sk::Vec2 from = fight->getBoss()->getPosition();

    (fight->*volley.fire)();
    const auto& shots = fight->getEnemyBullets();
    ASSERT_EQ(shots.count(), volley.shots.size());
    std::vector<sk::Vec2> starts;
    // Starting points are taken before any frame runs, since the shots leave them as soon as
    // frames pass.
    for (size_t i = 0; i < shots.size(); ++i)
        starts.push_back(shots[i]->getPosition());
    // The loop below pairs shots by index, so no shot may join or leave the list during these six
    // frames.
    harness.runFrames(6);
    for (size_t i = 0; i < volley.shots.size(); ++i) {
        const PlannedShot& planned = volley.shots[i];
        EXPECT_EQ(starts[i], from + planned.offset) << i;
        sk::Vec2 expected = planned.direction;
        if (planned.flight == Flight::Down) expected = { 0, -1 };
        if (planned.flight == Flight::AtRole) expected = rolePoint - starts[i];
        const sk::Vec2 flown = shots[i]->getPosition() - starts[i];
        // A shot that has hardly moved has no meaningful direction, so the distance is checked
        // before the vector is normalized.
        ASSERT_GT(flown.length(), 1.0f) << i;
        // The dot product of two unit vectors is the cosine of the angle between them: 0.99999
        // allows about a quarter of a degree. Speed is not compared, only direction.
        EXPECT_GT(flown.normalized().dot(expected.normalized()), 0.99999f)
            << i << ": flew (" << flown.x << ", " << flown.y << ")";
    }
}

// Directions need not be unit vectors, as the test normalizes them: (0.3, -1) is about 17 degrees
// off straight down. C7 lists its fan from the right, through down, to the left, and a method that
// fired the same shots in another order would fail.
INSTANTIATE_TEST_SUITE_P(Volleys, VolleyTest,
    testing::Values(
        Volley { "V1", &GameBossDialogLayer::set1BulletAndVerticalMove, { { {}, Flight::Down, {} } } },
        Volley { "M1", &GameBossDialogLayer::set1BulletAndMove2Role, { { {}, Flight::AtRole, {} } } },
        Volley { "V2", &GameBossDialogLayer::set2BulletAndVerticalMove,
            { { kRight, Flight::Down, {} }, { kLeft, Flight::Down, {} } } },
        Volley { "M2", &GameBossDialogLayer::set2BulletAndMove2Role,
            { { kRight, Flight::AtRole, {} }, { kLeft, Flight::AtRole, {} } } },
        Volley { "A2", &GameBossDialogLayer::set2BulletAndVerticalArcMove,
            { along({ 0.3f, -1 }, kRight), along({ -0.3f, -1 }, kLeft) } },
        Volley { "L4", &GameBossDialogLayer::set4BulletAndLeftArcMove,
            { along({ -1, -0.0001f }), along({ -1, -0.6f }), along({ -0.6f, -1 }),
                along({ -0.0001f, -1 }) } },
        Volley { "R4", &GameBossDialogLayer::set4BulletAndRightArcMove,
            { along({ 1, -0.0001f }), along({ 1, -0.6f }), along({ 0.6f, -1 }), along({ 0.0001f, -1 }) } },
        Volley { "A4", &GameBossDialogLayer::set4BulletAndVerticalArcMove,
            { along({ 0.3f, -1 }), along({ -0.3f, -1 }), along({ 0.6f, -1 }), along({ -0.6f, -1 }) } },
        Volley { "C7", &GameBossDialogLayer::set7BulletAndCircleMove,
            { along({ 1, -0.0001f }), along({ 1, -0.6f }), along({ 0.6f, -1 }), along({ 0.0001f, -1 }),
                along({ -0.6f, -1 }), along({ -1, -0.6f }), along({ -1, -0.0001f }) } }),
    [](const auto& info) { return std::string(info.param.name); });

// The first form of the changing boss is not in play: the boom item cannot end the battle
// before boss 9 has landed, and once it has, the boom kills boss 9 with its full drop.
TEST_F(BossTest, BoomDuringTheChangingBossesOpeningLeavesTheFinalBossToFight)
{
    // One boom is for the opening and one for boss 9. The first is spent even though it kills
    // nothing, so the count drops to 1.
    GameManager::sharedGameManager()->setItemBoomCount(2);
    // Uses reachBattle because startBattle would play past the opening, which is the part under
    // test. With 1 hp, a boom that counted too early would show as a dead boss.
    GameBossDialogLayer* fight = reachBattle(42, ENEMY_BOSS_9, 1);
    ASSERT_NE(fight, nullptr);
    // The score before either boom: the first must leave it unchanged, and the second must bring
    // it to exactly 5800 more.
    const int score = fight->getCurrentScore();
    harness.runSeconds(1.5f); // the flashes have begun; the first form is shown
    ASSERT_EQ(fight->getBoss()->getEnemyProperty().enemyType, ENEMY_BOSS_8);
    ASSERT_TRUE(tapWidget("Button_boom"));
    EXPECT_EQ(GameManager::sharedGameManager()->getItemBoomCount(), 1);
    harness.runFrames(2);
    EXPECT_FALSE(fight->isBossDead());
    EXPECT_EQ(fight->getItems().count(), 0u);
    EXPECT_EQ(fight->getCurrentScore(), score);

    // The role turns active when the opening ends; by then boss 9 has taken the place of boss 8,
    // so getBoss is asked again instead of keeping an earlier pointer.
    ASSERT_TRUE(harness.runUntil([&] { return fight->getRole()->isActive(); }, 300));
    ASSERT_NE(fight->getBoss(), nullptr);
    EXPECT_EQ(fight->getBoss()->getEnemyProperty().enemyType, ENEMY_BOSS_9);
    EXPECT_FALSE(fight->isBossDead());
    ASSERT_TRUE(tapWidget("Button_boom"));
    harness.runFrames(2);
    EXPECT_TRUE(fight->isBossDead());
    EXPECT_EQ(fight->getItems().count(), 84u);
    EXPECT_EQ(fight->getCurrentScore(), score + 5800);
}

// The duration depends on the role and not on the way protection was gained: 5 seconds for
// ROLE_LADY and 8 for ROLE_SWEET, by item or by relive.
struct Protection {
    const char* name;
    RoleType role;
    bool afterRelive; // else the invincible item
    float seconds;
};

class BattleProtectionTest : public BossTest, public testing::WithParamInterface<Protection> { };

TEST_P(BattleProtectionTest, BattleInvincibilityLastsItsOwnTime)
{
    const Protection& c = GetParam();
    GameManager* profile = GameManager::sharedGameManager();
    profile->setItemInvincibleCount(1);
    // Coins let the battle offer a relive; with none the failure dialog would come at once, as the
    // restart test below relies on.
    profile->setCoinCount(100000);
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough, c.role);
    ASSERT_NE(fight, nullptr);
    fight->getBoss()->stopAllActions();
    Role* role = fight->getRole();
    if (c.afterRelive) {
        // Putting the role on top of the boss makes it crash, which brings up the relive dialog.
        moveRole(fight->getBoss()->getPosition());
        ASSERT_TRUE(harness.runUntil(
            [&] { return harness.findByTag(Normal2BtnsDialogLayer::kDialogTag) != nullptr; }, 120));
        ASSERT_TRUE(tapWidget("Button_ok"));
        // After a relive the protection may start some frames later, so it is awaited; the item
        // must protect at once.
        ASSERT_TRUE(harness.runUntil([&] { return role->isInvincible(); }, 120));
    } else {
        ASSERT_TRUE(tapWidget("Button_invincible"));
        ASSERT_TRUE(role->isInvincible());
    }
    // Takes the role off the boss, so that it is no longer touching it when the protection runs
    // out. No frame runs between this and the start of the count.
    moveRole({ 320, 150 });
    const uint64_t start = harness.framesRun();
    ASSERT_TRUE(harness.runUntil([&] { return !role->isInvincible(); }, 900));
    // Frames are turned into seconds at 60 a second: 300 frames are 5.0 s. The limit of 900
    // frames, 15 s, leaves room for the longest case.
    const float lasted = static_cast<float>(harness.framesRun() - start) / 60;
    EXPECT_GE(lasted, c.seconds);
    EXPECT_LE(lasted, c.seconds + 0.2f); // the timer ticks every 0.1 s
}

INSTANTIATE_TEST_SUITE_P(Roles, BattleProtectionTest,
    testing::Values(Protection { "lady_item", ROLE_LADY, false, 5.0f },
        Protection { "sweet_item", ROLE_SWEET, false, 8.0f },
        Protection { "lady_relive", ROLE_LADY, true, 5.0f },
        Protection { "sweet_relive", ROLE_SWEET, true, 8.0f }),
    [](const auto& info) { return std::string(info.param.name); });

struct Restart {
    const char* name;
    bool fromFailure; // else from the pause dialog
};

class BattleRestartTest : public BossTest, public testing::WithParamInterface<Restart> { };

// Curtain images anywhere under `node`.
int curtainsUnder(const sk::Node& node)
{
    const sk::TextureCache& cache = sk::TextureCache::shared();
    int found = 0;
    for (const auto& child : node.getChildren()) {
        const auto* sprite = dynamic_cast<const sk::Sprite*>(child.get());
        // A sprite without a texture is skipped, so it cannot match a cache lookup that yields
        // nothing.
        if (sprite && sprite->getTexture()) {
            found += sprite->getTexture() == cache.textureForKey("ui/loading1.jpg")
                || sprite->getTexture() == cache.textureForKey("ui/loading2.jpg");
        }
        // Goes down into children of any type, so curtain images count at whatever depth they
        // hang.
        found += curtainsUnder(*child);
    }
    return found;
}

TEST_P(BattleRestartTest, CurtainClosesOverTheBattleThenTheLevelStartsAgain)
{
    GameManager::sharedGameManager()->setCoinCount(0); // no relive: the failure dialog at once
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    // Kept for comparing addresses only; the old run may be gone once another is shown.
    GameLayer* before = shownRun();
    if (GetParam().fromFailure) {
        moveRole(fight->getBoss()->getPosition());
        ASSERT_TRUE(harness.runUntil([&] { return harness.findByName("Button_restart") != nullptr; }, 120));
    } else {
        ASSERT_TRUE(tapWidget("Button_pause"));
        harness.runSeconds(0.5f);
    }
    ASSERT_TRUE(tapWidget("Button_restart"));
    // Long enough for the curtain to be on its way, yet before the scene is replaced: the checks
    // below still use `fight`, which belongs to the old run.
    harness.runSeconds(0.3f);
    ASSERT_EQ(battle(), fight) << "the battle stays until the new run replaces the scene";
    EXPECT_TRUE(fight->isVisible());
    EXPECT_EQ(curtainsUnder(*fight), 2) << "the curtain closes in front of the battle";
    ASSERT_TRUE(harness.runUntil([&] { return shownRun() != before; }, 60));
    EXPECT_EQ(battle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, BattleRestartTest,
    testing::Values(Restart { "failure_dialog", true }, Restart { "pause_dialog", false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
