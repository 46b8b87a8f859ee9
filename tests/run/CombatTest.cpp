// Shots, the collision passes, pickups and power-ups.

#include "game/entities/TrackingBullet.h"
#include "tests/run/RunFixture.h"

#include "content/PetManager.h"

namespace {

// Drives short runs and checks what happens when shots, enemies, barriers and pickups meet the
// role and its pets. The fixture's level holds one row of empty lanes, so the tests place the
// enemies and items they need. A run must be started before anything can be placed; then the
// harness advances frames or seconds, and the role's flags and the run's lists and counters are
// read back. The parameterized classes build on the same fixture and repeat one body over their
// cases. Shot scales are checked as plain functions, without a run.
class CombatTest : public RunTest {
protected:
    // Returns null when the run can't be started, so each caller asserts on the result before
    // using it.
    GameLayer* start(RoleType role = ROLE_LADY)
    {
        writeLevel(1, row(500, 5, { kNothing, kNothing, kNothing, kNothing, kNothing }));
        GameLayer* game = startRun(1, role);
        if (game) moveRole(kRolePoint);
        return game;
    }

    // Barriers still in the run.
    int barrierCount(GameLayer* game) const
    {
        int n = 0;
        for (size_t i = 0; i < game->getItems().size(); ++i) {
            const int type = game->getItems()[i]->getBarrierItemProperty().barrierItemType;
            // Relies on the enum order: types up to BARRIER_6 count as barriers, while 7 and 8 lie
            // outside that range and are compared by name. The bool adds 0 or 1.
            n += type <= BARRIER_6 || type == BARRIER_7 || type == BARRIER_8;
        }
        return n;
    }
};

TEST_F(CombatTest, RushWaveSweepsBarriersAndEnemiesScoringAllButRushEnemies)
{
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    placeItem(kRolePoint, ITEM_RUSH);
    harness.runFrames(1);
    ASSERT_TRUE(game->getRole()->isRushing());
    EXPECT_TRUE(effectPlayed("music/role_rush.mp3"));

    // Looks the wave up afresh on each call, because the bullet list changes from frame to frame;
    // -1 means there is no wave yet.
    auto waveIndex = [&]() -> int {
        for (size_t i = 0; i < game->getRoleBullets().size(); ++i)
            if (game->getRoleBullets()[i]->getBulletProperty().bulletType == BULLET_RUSH_WAVE) return int(i);
        return -1;
    };
    ASSERT_TRUE(harness.runUntil([&] { return waveIndex() >= 0; }, 200));
    EXPECT_FALSE(game->getRole()->isRushing());
    EXPECT_TRUE(game->getRole()->isInvincible()); // for one second after the rush
    EXPECT_NEAR(game->getRoleBullets()[waveIndex()]->getBoundingBox().size.width, 640, 0.5);

    // In the wave's path: its collision box is its picture's own size, whatever its scale.
    placeItem({ 320, 520 }, BARRIER_3);
    // The huge HP rules out ordinary shots as the cause of death within 20 frames, so a kill here
    // comes from the wave.
    placeEnemy({ 320, 640 }, ENEMY_NORMAL_1, 100000);
    placeEnemy({ 320, 760 }, ENEMY_RUSH);
    harness.runFrames(20);
    EXPECT_EQ(barrierCount(game), 0);
    EXPECT_EQ(game->getEnemyList().size(), 0u);
    // Two enemies are gone but one kill and its 10 points are counted: the rush enemy is swept
    // without scoring.
    EXPECT_EQ(game->getKillCount(), 1);
    EXPECT_EQ(game->getCurrentScore(), 10);
    EXPECT_EQ(game->getItems().size(), 1u); // the normal enemy's drop
    harness.runSeconds(1.0f);
    EXPECT_FALSE(game->getRole()->isInvincible());
}

struct ShellCase {
    const char* name;
    bool enemy; // what hits the role: an enemy, or barrier 1
};

class ShellTest : public CombatTest, public testing::WithParamInterface<ShellCase> { };

TEST_P(ShellTest, ShellAbsorbsExactlyOneHit)
{
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    // Without this the role's own shots could hit the enemy before it reaches the role, and the
    // shell would not be what is tested.
    game->getRole()->setShooting(false);
    placeItem(kRolePoint, ITEM_SHELL);
    harness.runFrames(1);
    ASSERT_TRUE(game->getRole()->isProtecting());

    auto hit = [&] {
        if (GetParam().enemy)
            placeEnemy(kRolePoint, ENEMY_NORMAL_2, 1000);
        else
            placeItem(kRolePoint, BARRIER_1);
        harness.runFrames(1);
    };
    hit();
    EXPECT_TRUE(game->getRole()->isActive());
    EXPECT_FALSE(game->getRole()->isProtecting());
    EXPECT_EQ(game->getEnemyList().size(), 0u);
    EXPECT_EQ(barrierCount(game), 0);
    // An enemy that breaks the shell is destroyed and counts as a kill; a barrier is destroyed
    // without counting.
    EXPECT_EQ(game->getKillCount(), GetParam().enemy ? 1 : 0);

    // The second hit comes on the very next frame, so losing the shell must not leave any
    // invincibility behind.
    hit();
    EXPECT_FALSE(game->getRole()->isActive());
    harness.runSeconds(0.6f);
    EXPECT_EQ(game->getDeathCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hits, ShellTest,
    testing::Values(ShellCase { "barrier", false }, ShellCase { "enemy", true }),
    [](const auto& info) { return std::string(info.param.name); });

struct MagnetCase {
    const char* name;
    bool magnet;
    int coins; // collected within a second
};

class MagnetTest : public CombatTest, public testing::WithParamInterface<MagnetCase> { };

TEST_P(MagnetTest, MagnetPullsPickupsFromFurtherAway)
{
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    // Starts the magnet directly, so no magnet item has to be picked up and the coin is the only
    // pickup placed.
    if (GetParam().magnet) game->roleStartMagnetizing();
    // 300 points beside the role: beyond the bare radius of 200, within 200 + 300.
    placeItem({ 620, 170 }, ITEM_COIN_SMALL);
    harness.runSeconds(1.0f);
    EXPECT_EQ(game->getCurrentCoinCount(), GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Magnet, MagnetTest,
    testing::Values(MagnetCase { "on", true, 1 }, MagnetCase { "off", false, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

struct DurationCase {
    const char* name;
    RoleType role;
    int item;
    float stillOn; // seconds after the pickup
    float over;
};

class DurationTest : public CombatTest, public testing::WithParamInterface<DurationCase> { };

TEST_P(DurationTest, PowerUpLastsItsDuration)
{
    const DurationCase c = GetParam();
    GameLayer* game = start(c.role);
    ASSERT_NE(game, nullptr);
    Role* role = game->getRole();
    // Picks the role flag that belongs to the item; anything other than rush or power is read as
    // the magnet.
    auto on = [&] {
        return c.item == ITEM_RUSH ? role->isRushing()
            : c.item == ITEM_POWER ? role->isPowering()
                                   : role->isMagnetizing();
    };
    placeItem(kRolePoint, c.item);
    harness.runFrames(1);
    ASSERT_TRUE(on());
    harness.runSeconds(c.stillOn);
    EXPECT_TRUE(on());
    // Runs only the remainder, so the two checks bracket the end of the effect: for lady_rush 1.9
    // s, then 0.4 s more to reach 2.3 s.
    harness.runSeconds(c.over - c.stillOn);
    EXPECT_FALSE(on());
}

INSTANTIATE_TEST_SUITE_P(Durations, DurationTest,
    testing::Values(DurationCase { "lady_rush", ROLE_LADY, ITEM_RUSH, 1.9f, 2.3f },
        DurationCase { "sweet_rush", ROLE_SWEET, ITEM_RUSH, 3.9f, 4.3f },
        DurationCase { "lady_power", ROLE_LADY, ITEM_POWER, 6.9f, 7.3f },
        DurationCase { "sweet_magnet", ROLE_SWEET, ITEM_MAGNET, 10.4f, 10.8f }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatTest, SecondMagnetRestartsTheFullDuration)
{
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    game->roleStartMagnetizing();
    harness.runSeconds(3.0f);
    game->roleStartMagnetizing();
    // Now 9.9 s after the first start and 6.9 s after the second. Had the second start been
    // ignored, the magnet would already be off; had the durations been added up, it would still be
    // on at the last check.
    harness.runSeconds(6.9f);
    EXPECT_TRUE(game->getRole()->isMagnetizing());
    // 200 plus one bonus of 300: a restart must not add the bonus again, and the end must take it
    // off exactly once.
    EXPECT_EQ(game->getRole()->getRoleProperty().absorptionRadius, 500);
    harness.runSeconds(0.4f);
    EXPECT_FALSE(game->getRole()->isMagnetizing());
    EXPECT_EQ(game->getRole()->getRoleProperty().absorptionRadius, 200);
}

TEST_F(CombatTest, HomingShotKeepsFlyingStraightWhenItsTargetDiesEarly)
{
    choosePets(PET_BOMB, 30);
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    game->getRole()->setShooting(false);
    placeEnemy({ 500, 900 }, ENEMY_NORMAL_1, 100000);
    auto homing = [&]() -> TrackingBullet* {
        for (size_t i = 0; i < game->getPetBullets().size(); ++i)
            if (auto* shot = dynamic_cast<TrackingBullet*>(game->getPetBullets()[i]);
                shot && shot->getTargetEnemy())
                return shot;
        return nullptr;
    };
    ASSERT_TRUE(harness.runUntil([&] { return homing() != nullptr; }, 120));
    // Holds a reference, so the shot stays valid for the checks even if the run drops it from its
    // list.
    sk::RefPtr<TrackingBullet> shot(homing());
    const float x = shot->getPositionX();
    game->killAllEnemies();
    // The shot must let go of its target as the enemy dies, or it would go on steering by an enemy
    // that is gone.
    EXPECT_EQ(shot->getTargetEnemy(), nullptr);
    harness.runFrames(12);
    EXPECT_FLOAT_EQ(shot->getPositionX(), x);
}

struct LightCase {
    int level;
    int strikes;
};

class LightTest : public CombatTest, public testing::WithParamInterface<LightCase> { };

TEST_P(LightTest, LightPetStrikesTheFirstEnemyAboveItInRange)
{
    choosePets(PET_LIGHT, GetParam().level);
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    game->getRole()->setShooting(false);
    game->getRole()->setSpeed(0);
    moveRole({ 560, 600 }); // out of the enemies' way
    Pet* pet = game->getLeftPet();
    // A move still running on the pet would carry it away from the position set next, and the
    // ranges below are measured from there.
    pet->stopAllActions();
    pet->setPosition(220, 120);
    const PetProperty property = pet->getPetProperty();
    // Out of range, then below the pet, then the one that qualifies.
    Enemy* far = placeEnemy({ 220, 120 + property.attackRange + 40.0f }, ENEMY_NORMAL_1, 1000);
    Enemy* below = placeEnemy({ 120, 60 }, ENEMY_NORMAL_1, 1000);
    Enemy* target = placeEnemy({ 260, 200 }, ENEMY_NORMAL_1, 1000);
    ASSERT_TRUE(harness.runUntil([&] { return target->getCurrentHP() < 1000; }, 120));
    // HP is read on the first frame that shows damage, so all strikes of the level must have
    // landed by then: at level 30 the loss is twice the damage, not once.
    EXPECT_EQ(target->getCurrentHP(), 1000 - GetParam().strikes * property.bulletProperty.damage);
    EXPECT_EQ(far->getCurrentHP(), 1000);
    EXPECT_EQ(below->getCurrentHP(), 1000);
    EXPECT_TRUE(effectPlayed("music/light.mp3"));
    EXPECT_TRUE(game->getPetBullets().size() == 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LightTest,
    testing::Values(LightCase { 1, 1 }, LightCase { 30, 2 }, LightCase { 50, 3 }),
    [](const auto& info) { return "level_" + std::to_string(info.param.level); });

TEST_F(CombatTest, ShotScaleFollowsTheRoleLevelTiers)
{
    struct Case {
        int level;
        float scale;
    };
    // Levels 10 and 11 lie on both sides of a tier border, where the scale drops from 1 to 0.83.
    for (Case c : { Case { 10, 1.0f }, Case { 11, 0.83f }, Case { 41, 0.81f } })
        EXPECT_NEAR(run::roleShotScale(c.level), c.scale, 1e-5) << c.level;
    // Powered at level 11 each side shot is bigger by 0.01 per missing level.
    EXPECT_NEAR(run::poweredShotScale(11), 1.32f, 1e-5);
}

} // namespace
