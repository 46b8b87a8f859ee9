// Boss battles: the scripts' first steps, the volleys, death, drops and relives.

#include "game/boss/BossVolleys.h"
#include "tests/boss/BossFixture.h"

#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/BitmapLabel.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/maps/SelectLevelLayer.h"

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60;

// One boss and what must be on screen in the frame its first shot appears; shots and rushes are
// both counted at that moment.
struct FirstVolley {
    const char* name;
    int bossType;
    float seconds; // after the battle opens; the script starts with it
    size_t shots;
    size_t rushes;
};

class ScriptTest : public BossTest, public testing::WithParamInterface<FirstVolley> { };

TEST_P(ScriptTest, FirstVolleyComesOnTimeWithItsShotsAndRushes)
{
    const FirstVolley& c = GetParam();
    GameBossDialogLayer* fight = reachBattle(6, c.bossType, kTough);
    ASSERT_NE(fight, nullptr);
    const uint64_t opened = harness.framesRun();
    ASSERT_TRUE(harness.runUntil([&] { return bossShots() > 0; }, 400));
    // Time is counted in frames since the battle opened, not by a clock: 2.0 s is 120 frames, and
    // the tolerance of one and a half lets 119 to 121 pass.
    const float elapsed = static_cast<float>(harness.framesRun() - opened) * kFrame;
    EXPECT_NEAR(elapsed, c.seconds, 1.5f * kFrame);
    // Read in the very frame the wait ended, so all shots of a volley must appear together.
    EXPECT_EQ(bossShots(), c.shots);
    EXPECT_EQ(rushEnemies(), c.rushes);
    EXPECT_EQ(fight->getBoss()->getEnemyProperty().enemyType, c.bossType);
}

// The name of each row becomes the suffix of its test, so it has to be unique within the table.
INSTANTIATE_TEST_SUITE_P(Bosses, ScriptTest,
    testing::Values(FirstVolley { "boss19_M1", 19, 2.0f, 1, 0 }, FirstVolley { "boss20_M2", 20, 2.0f, 2, 0 },
        FirstVolley { "boss21_M1", 21, 2.0f, 1, 0 }, FirstVolley { "boss22_M1_rush", 22, 2.0f, 1, 1 },
        FirstVolley { "boss23_move_wait_rush_A2", 23, 2.5f, 2, 1 },
        FirstVolley { "boss24_M1", 24, 2.0f, 1, 0 }, FirstVolley { "boss31_rush_M2", 31, 2.0f, 2, 1 },
        FirstVolley { "boss32_M2_rush", 32, 2.0f, 2, 1 },
        // Seven flashes, the landing (0.8 s), then the script's 1 s wait.
        FirstVolley { "boss33_after_landing", 33, 4.3f, 2, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossTest, CircleFanSpreadsOverTheLowerHalfFromRightToLeft)
{
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    // Volleys are held back while the role is down, so it must not be hit during this test.
    fight->getRole()->setInvincible(true);
    // Taken before the volley, because the directions below are measured from where the shots
    // start.
    const sk::Vec2 from = fight->getBoss()->getPosition();
    fight->set7BulletAndCircleMove();
    ASSERT_EQ(bossShots(), 7u);
    // Ten frames give the shots a measurable path.
    harness.runFrames(10);

    // These are directions, not unit vectors, so they are normalised before the comparison: (1,
    // -0.6) points about 31 degrees below the horizontal.
    const std::array<sk::Vec2, 7> expected { sk::Vec2 { 1, 0 }, { 1, -0.6f }, { 0.6f, -1 }, { 0, -1 },
        { -0.6f, -1 }, { -1, -0.6f }, { -1, 0 } };
    const auto& shots = fight->getEnemyBullets();
    for (size_t i = 0; i < expected.size(); ++i) {
        const sk::Vec2 flown = (shots[i]->getPosition() - from).normalized();
        // The dot product of two unit vectors is the cosine of the angle between them; 0.9999
        // allows less than one degree.
        EXPECT_GT(flown.dot(expected[i].normalized()), 0.9999f) << i;
        // The two outer shots fly level, so zero is allowed here.
        EXPECT_LE(flown.y, 0) << i;
    }
    // 1200 points in 1.8 s, whatever the shot's own speed.
    const sk::Vec2 end = volleyTarget(volleyShots(BossVolley::C7)[0], from, {});
    EXPECT_NEAR(end.distance(from), 1200, 0.5f);
}

struct Stop {
    const char* name;
    bool dead; // else paused through the pause button
};

class SilencedTest : public BossTest, public testing::WithParamInterface<Stop> { };

TEST_P(SilencedTest, NoVolleyOrRushWhileTheRoleIsDownOrTheGamePaused)
{
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    if (GetParam().dead) {
        // Touching the boss is what kills the role, so it is placed right on it.
        moveRole(fight->getBoss()->getPosition());
        ASSERT_TRUE(harness.runUntil([&] { return !fight->getRole()->isActive(); }, 5));
    } else {
        fight->button_pause_touchEvent();
    }
    // The nine volleys and the rush are called directly, so each of them has to check for itself
    // whether it may fire; holding the script back would not be enough.
    fight->set1BulletAndVerticalMove();
    fight->set1BulletAndMove2Role();
    fight->set2BulletAndVerticalMove();
    fight->set2BulletAndMove2Role();
    fight->set2BulletAndVerticalArcMove();
    fight->set4BulletAndLeftArcMove();
    fight->set4BulletAndRightArcMove();
    fight->set4BulletAndVerticalArcMove();
    fight->set7BulletAndCircleMove();
    fight->setRushEnemyAtRolePositionX();
    harness.runSeconds(3.0f); // the script's own volleys are due too
    EXPECT_EQ(bossShots(), 0u);
    EXPECT_EQ(rushEnemies(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stops, SilencedTest,
    testing::Values(Stop { "role_dead", true }, Stop { "paused", false }),
    [](const auto& info) { return std::string(info.param.name); });

// Visible warning sprites on `layer` showing `frameName`, and how many there are in all.
using Points = std::vector<sk::Vec2>;
// The two numbers differ when a hidden sprite is kept for the next warning: it counts in `all` but
// not in `shown`.
struct Warnings {
    Points shown;
    int all = 0;
};
Warnings warnings(const sk::Node& layer, const char* frameName)
{
    Warnings found;
    const sk::SpriteFrame* frame = sk::SpriteFrameCache::shared().spriteFrameByName(frameName);
    for (const auto& child : layer.getChildren()) {
        const auto* sprite = dynamic_cast<const sk::Sprite*>(child.get());
        // If the frame is not in the cache nothing matches, and the result stays empty.
        if (!sprite || !frame || !sprite->isFrameDisplayed(frame)) continue;
        ++found.all;
        if (sprite->isVisible()) found.shown.push_back(sprite->getPosition());
    }
    return found;
}

TEST_F(BossTest, RushWarnsDownTheRolesColumnAndTheNextRushReusesWhatLeft)
{
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    fight->getRole()->setInvincible(true);
    // The rush takes its column from the role's x at the moment of the call, so the role is moved
    // first.
    moveRole({ 200, 150 });
    fight->setRushEnemyAtRolePositionX();
    ASSERT_EQ(rushEnemies(), 1u);
    // The new enemy is the last entry of the list, behind the boss.
    const Enemy* first = fight->getEnemyList()[fight->getEnemyList().size() - 1];
    const sk::Node& layer = *first->getParent();
    // Only x follows the role; the line and the sign sit at fixed heights of 480 and 800.
    EXPECT_EQ(warnings(layer, "EnemyRush_warningline.png").shown, (Points { { 200, 480 } }));
    EXPECT_EQ(warnings(layer, "EnemyRush_warning.png").shown, (Points { { 200, 800 } }));
    harness.runSeconds(1.1f);
    EXPECT_TRUE(warnings(layer, "EnemyRush_warningline.png").shown.empty());
    EXPECT_TRUE(warnings(layer, "EnemyRush_warning.png").shown.empty());

    // Another column, so that a reused enemy or warning still at its old x would be noticed.
    moveRole({ 420, 150 });
    ASSERT_TRUE(harness.runUntil([&] { return rushEnemies() == 0; }, 400)) << "it falls through and leaves";
    fight->setRushEnemyAtRolePositionX();
    const Enemy* second = fight->getEnemyList()[fight->getEnemyList().size() - 1];
    // The same address proves that the enemy which left was taken again, not a new one made.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->isActive());
    EXPECT_FLOAT_EQ(second->getPositionX(), 420);
    const Warnings line = warnings(layer, "EnemyRush_warningline.png");
    EXPECT_EQ(line.shown, (Points { { 420, 480 } }));
    // One sprite in all, shown or hidden, means the second warning reused the first one's line.
    EXPECT_EQ(line.all, 1);
}

// The level's seconds for the analytics count on through the battle, as the script does.
TEST_F(BossTest, PauseHoldsTheScriptMidMoveAndTheLevelSecondsAndResumeGoesOn)
{
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    fight->getRole()->setInvincible(true);
    Enemy* boss = fight->getBoss();
    const unsigned long fightStart = shownRun()->getLevelTime();
    // Boss 19 moves to (100, 750) from 2.8 s to 3.3 s of its script.
    ASSERT_TRUE(harness.runUntil([&] { return boss->getPositionX() < 250; }, 200));
    EXPECT_EQ(shownRun()->getLevelTime(), fightStart + 1) << "1.5 s after the fight began";
    fight->button_pause_touchEvent();
    // The boss is caught in the middle of its move, so an action that kept running would change
    // this value.
    const float heldX = boss->getPositionX();
    const unsigned long heldSeconds = shownRun()->getLevelTime();
    // Long enough for the move to finish and for the seconds to advance, if either ignored the
    // pause.
    harness.runSeconds(2.0f);
    EXPECT_FLOAT_EQ(boss->getPositionX(), heldX);
    EXPECT_EQ(shownRun()->getLevelTime(), heldSeconds);
    fight->resume_callback();
    // The sum is the 1 s that passes before play goes on after the resume, and then 0.35 s for the
    // rest of the half-second move.
    harness.runSeconds(1.0f + 0.35f);
    EXPECT_FLOAT_EQ(boss->getPositionX(), 100);
    harness.runSeconds(1.0f);
    // By now 2.35 s have passed since the resume, of which 1.35 s were played, so one more second
    // is counted.
    EXPECT_EQ(shownRun()->getLevelTime(), heldSeconds + 1) << "counting again 1 s after the resume";
}

TEST_F(BossTest, LeavingThroughThePauseMenuSavesTheBattlesCoinsAndOpensTheMap)
{
    // With an empty purse, the saved count at the end must equal the coins shown in the battle.
    GameManager::sharedGameManager()->setCoinCount(0);
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    // The battle starts with the coins of the run before it, so a pickup is proved only by a rise
    // above this number.
    const int carriedIn = fight->getCurrentCoinCount();
    // The coin is placed on the role itself and collected within the next two frames.
    fight->setItemBarrier(ITEM_COIN_BIG, fight->getRole()->getPosition());
    harness.runFrames(2);
    const int coins = fight->getCurrentCoinCount();
    ASSERT_GT(coins, carriedIn) << "the battle's own coin";
    fight->button_pause_touchEvent();
    harness.runSeconds(0.5f);
    ASSERT_TRUE(tapWidget("Button_menu"));
    harness.runSeconds(1.0f);
    // The whole count is saved, the coins carried in as well as the one picked up in the battle.
    EXPECT_EQ(GameManager::sharedGameManager()->getCoinCount(), coins);
    bool onMap = false;
    for (const auto& child : harness.runningScene()->getChildren())
        onMap = onMap || dynamic_cast<SelectLevelLayer*>(child.get());
    EXPECT_TRUE(onMap);
}

TEST_F(BossTest, LightStrikeKillEndsTheBattleWithTheLadysBursts)
{
    choosePets(PET_LIGHT, 1);
    GameBossDialogLayer* fight = startBattle(6, ENEMY_BOSS_1, 1, ROLE_PRINCESS);
    ASSERT_NE(fight, nullptr);
    // With the role's shooting off and no bullet left in flight, only the pet can deal the blow
    // that takes the boss's single hit point.
    fight->getRole()->setShooting(false);
    ASSERT_EQ(fight->getRoleBullets().count(), 0u);
    fight->getRole()->setInvincible(true);
    moveRole({ 320, 400 });
    Pet* pet = fight->getLeftPet();
    // The pet's running actions would move it away from the place set next.
    pet->stopAllActions();
    pet->setPosition(220, 350); // the boss within the light pet's reach, above it
    // Both totals are read before the kill, since the run is compared with them once the battle
    // has closed.
    const int kills = run->getKillCount();
    const int score = run->getCurrentScore();

    ASSERT_TRUE(harness.runUntil([&] { return fight->isBossDead(); }, 120));
    EXPECT_EQ(particles("particle/role1_shoot.plist"), 4);
    EXPECT_EQ(particles("particle/role2_shoot.plist"), 0);
    EXPECT_TRUE(effectPlayed("music/boss_die.mp3"));
    EXPECT_EQ(fight->getEnemyList().count(), 0u);

    // The boss is dead before the battle layer goes away, so the wait for its end is a separate
    // one; the kill and the 200 points are checked after it.
    ASSERT_TRUE(harness.runUntil([&] { return battle() == nullptr; }, 300));
    EXPECT_EQ(run->getKillCount(), kills + 1);
    EXPECT_EQ(run->getCurrentScore(), score + 200);
}

struct Drop {
    const char* name;
    int bossType;
    size_t items;
};

class DropTest : public BossTest, public testing::WithParamInterface<Drop> { };

TEST_P(DropTest, BossDropsOneItemFewerThanItsCount)
{
    // One hit point lets the role's first hit end the battle.
    GameBossDialogLayer* fight = startBattle(6, GetParam().bossType, 1);
    ASSERT_NE(fight, nullptr);
    fight->getRole()->setInvincible(true);
    ASSERT_TRUE(harness.runUntil([&] { return fight->isBossDead(); }, 600));
    // Counted as soon as the death is seen, before the role has time to collect items.
    EXPECT_EQ(fight->getItems().count(), GetParam().items);
    for (size_t i = 0; i < fight->getItems().size(); ++i) {
        const int type = fight->getItems()[i]->getBarrierItemProperty().barrierItemType;
        EXPECT_TRUE(type == ITEM_COIN_SMALL || type == ITEM_COIN_BIG || type == ITEM_DIAMOND) << type;
    }
    // The boss's death also clears its shots, so none can hit the role afterwards.
    EXPECT_EQ(fight->getEnemyBullets().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bosses, DropTest,
    testing::Values(Drop { "boss19", ENEMY_BOSS_1, 9 }, Drop { "boss20", ENEMY_BOSS_2, 14 },
        Drop { "boss21", ENEMY_BOSS_3, 17 }, Drop { "boss22", ENEMY_BOSS_4, 21 },
        Drop { "boss23", ENEMY_BOSS_5, 21 }, Drop { "boss24", ENEMY_BOSS_6, 21 },
        Drop { "boss31", ENEMY_BOSS_7, 29 }, Drop { "boss32", ENEMY_BOSS_8, 54 },
        Drop { "boss33", ENEMY_BOSS_9, 84 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossTest, ChangingBossIsOutOfReachUntilTheNewOneLands)
{
    GameBossDialogLayer* fight = reachBattle(42, ENEMY_BOSS_9, 1);
    ASSERT_NE(fight, nullptr);
    // Boss 33 was asked for, but the battle opens with the type of boss 32 and changes later.
    EXPECT_EQ(fight->getBoss()->getEnemyProperty().enemyType, ENEMY_BOSS_8);
    // The boss already exists but is not in the enemy list until the new one arrives.
    EXPECT_EQ(fight->getEnemyList().count(), 0u);
    ASSERT_TRUE(harness.runUntil([&] { return fight->getEnemyList().count() == 1; }, 300));
    // Fetched again after the change, because the boss is now of another type.
    Enemy* landed = fight->getBoss();
    EXPECT_EQ(landed->getEnemyProperty().enemyType, ENEMY_BOSS_9);
    EXPECT_EQ(landed->getEnemyProperty().score, 5800);
    // The landing takes 0.8 s; the three extra frames let it come to rest at its final height.
    harness.runSeconds(0.85f);
    EXPECT_FLOAT_EQ(landed->getPositionY(), 750);
}

TEST_F(BossTest, ThirdDeathInLevelSevenPricesTheReliveAt1600)
{
    GameManager* profile = GameManager::sharedGameManager();
    // Enough for every relive in this test, so the price alone is being checked.
    profile->setCoinCount(100000);
    GameBossDialogLayer* fight = startBattle(7, ENEMY_BOSS_1, kTough);
    ASSERT_NE(fight, nullptr);
    auto die = [&] {
        return harness.runUntil(
            [&] {
                Role* role = fight->getRole();
                // Tried again in each frame: the role is sent into the boss only while it is alive
                // and can be hurt, so a spell of invincibility merely delays the death.
                if (role->isActive() && !role->isInvincible()) moveRole(fight->getBoss()->getPosition());
                return harness.findByTag(Normal2BtnsDialogLayer::kDialogTag) != nullptr;
            },
            900);
    };
    // The first two offers are accepted, which brings the third death to its own price.
    for (int price : { 800, 1100 }) {
        ASSERT_TRUE(die()) << price;
        EXPECT_EQ(fight->getRelivePrice(), price);
        ASSERT_TRUE(tapWidget("Button_ok")) << price;
        // The old dialog must be gone before the next death, or die() would find it at once and
        // report success too early.
        ASSERT_TRUE(harness.runUntil(
            [&] { return harness.findByTag(Normal2BtnsDialogLayer::kDialogTag) == nullptr; }, 120))
            << price;
    }
    ASSERT_TRUE(die());
    // Two relives were bought, yet the count is three: the offer now open is included.
    EXPECT_EQ(fight->getReliveCount(), 3);
    EXPECT_EQ(fight->getRelivePrice(), 1600);
    auto* offer = harness.findByName<sk::BitmapLabel>("BitmapLabel_content1");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->getStringValue().ends_with("1600")) << offer->getStringValue();
    // Only accepted offers are paid for: 100000 - 800 - 1100 leaves 98100, and the open offer of
    // 1600 has cost nothing yet.
    EXPECT_EQ(profile->getCoinCount(), 100000 - 800 - 1100);
}

} // namespace
