// Enemies: kinds and scores, the hit-point bar, hurt frames, death, slowing,
// the rush enemy's box and one frame of scrolling.

#include "tests/entities/EntityFixture.h"

#include "game/entities/Enemy.h"
#include "game/run/EnemyPool.h"

namespace {

EnemyProperty enemyRecord(int type, int hp = 100, int speed = 0)
{
    EnemyProperty record;
    record.enemyType = type;
    record.hp = hp;
    record.speed = speed;
    record.score = -1; // always replaced by the kind's score
    return record;
}

class EnemyTest : public EntityTest {
protected:
    // Places the enemy at (320, 600), the point from which the movement and box tests calculate.
    Enemy* enemy(int type, int hp = 100, int speed = 0)
    {
        return place(Enemy::create(enemyRecord(type, hp, speed)), { 320, 600 });
    }
    // Requires that the enemy has a child sprite of that name; the result of the cast is used
    // without a check, so it is not for enemies with a hidden bar.
    static sk::Sprite& bar(const Enemy& e, const char* name)
    {
        return *dynamic_cast<sk::Sprite*>(e.getChildByName(name));
    }
};

TEST_F(EnemyTest, KindsGiveTheirFramesAndScoresAndOtherCodesFail)
{
    struct Case {
        int type;
        const char* firstFrame;
        int score;
    };
    const Case cases[] = { { 13, "EnemyNormal1_0.png", 10 }, { 17, "EnemyNormal5_0.png", 80 },
        { 18, "EnemyRush_0.png", 0 }, { 20, "EnemyBoss2_0.png", 500 }, { 27, "EnemyNormal6_0.png", 120 },
        { 33, "EnemyBoss9_0.png", 5800 } };
    for (const Case& c : cases) {
        const Enemy* e = enemy(c.type);
        ASSERT_TRUE(e) << c.type;
        EXPECT_TRUE(shows(*e, c.firstFrame)) << c.type;
        EXPECT_EQ(e->getEnemyProperty().score, c.score) << c.type;
        EXPECT_EQ(e->getCurrentHP(), 100);
    }
    // 12 and 34 lie just outside the codes in the table, 25 and 26 between them, so the accepted
    // codes have a gap.
    for (int notAnEnemy : { 12, 25, 26, 34 })
        EXPECT_FALSE(Enemy::create(enemyRecord(notAnEnemy))) << notAnEnemy;
}

TEST_F(EnemyTest, TheBarShrinksWithEachHitAndTheThirdHitKills)
{
    Enemy* e = enemy(ENEMY_NORMAL_1, 3);
    const sk::Sprite& back = bar(*e, "hp_back");
    const sk::Sprite& front = bar(*e, "hp_front");
    const float width = e->getContentSize().width;
    EXPECT_NEAR(back.getContentSize().width * back.getScaleX(), width * 2 / 3, 1e-3);
    // The back bar is two thirds of the width and centred, so its left edge is at 1/2 - 1/3 = 1/6
    // of the width.
    EXPECT_NEAR(front.getPositionX(), width / 6, 1e-3) << "the front bar starts at the back bar's left edge";
    EXPECT_FALSE(back.isVisible()) << "a normal enemy shows its bar from the first hit";

    e->hurt(1);
    EXPECT_TRUE(back.isVisible() && front.isVisible());
    // One of three hit points is gone, so the front bar shows two thirds of the back bar's scale.
    EXPECT_NEAR(front.getScaleX(), back.getScaleX() * 2 / 3, 1e-5);
    // Without an argument a hit costs one point, which takes the enemy from 2 to 1.
    e->hurt();
    EXPECT_NEAR(front.getScaleX(), back.getScaleX() / 3, 1e-5);
    EXPECT_TRUE(e->isActive());
    e->hurt(1);
    EXPECT_FALSE(e->isActive());
    EXPECT_EQ(e->getCurrentHP(), 0);
    EXPECT_FALSE(front.isVisible());
    EXPECT_EQ(e->getParent(), field) << "the level run removes it";
}

TEST_F(EnemyTest, HitsBelowOneAndHitsOnARushEnemyChangeNothing)
{
    struct Case {
        int type;
        int damage;
    };
    for (const Case& c :
        { Case { ENEMY_NORMAL_2, 0 }, Case { ENEMY_NORMAL_2, -5 }, Case { ENEMY_RUSH, 50 } }) {
        Enemy* e = enemy(c.type, 10);
        e->hurt(c.damage);
        // Gives a hurt animation started by mistake the frame it needs to show itself.
        harness.runFrames(1);
        EXPECT_EQ(e->getCurrentHP(), 10) << c.type << " hit by " << c.damage;
        EXPECT_TRUE(e->isActive());
        EXPECT_TRUE(shows(*e, c.type == ENEMY_RUSH ? "EnemyRush_0.png" : "EnemyNormal2_0.png"));
    }
}

TEST_F(EnemyTest, OtherKindsHangTheirBarLowerAndAlwaysShowIt)
{
    for (int type : { ENEMY_RUSH, ENEMY_BOSS_1 }) {
        const Enemy* e = enemy(type);
        EXPECT_TRUE(bar(*e, "hp_back").isVisible()) << type;
        // Measured in the enemy's own space, so the bar hangs 20 below its lower edge.
        EXPECT_EQ(bar(*e, "hp_back").getPositionY(), -20) << type;
        EXPECT_EQ(bar(*e, "hp_front").getPositionY(), -20) << type;
    }
    EnemyProperty hidden = enemyRecord(ENEMY_BOSS_1);
    hidden.isHPVisible = false;
    const Enemy* bare = place(Enemy::create(hidden), { 100, 100 });
    // With isHPVisible off the bar is not merely invisible: its sprites are not created.
    EXPECT_EQ(bare->getChildrenCount(), 0u);
}

TEST_F(EnemyTest, TheFirstHitSwitchesToHurtFramesWhereTheKindHasThem)
{
    struct Case {
        int type;
        const char* afterHit;
    };
    // Two kinds have pictures of their own for being hurt, the boss goes on to a later frame of
    // its normal series.
    for (const Case& c :
        { Case { ENEMY_NORMAL_3, "EnemyNormal3_0_hurt.png" },
            Case { ENEMY_NORMAL_4, "EnemyNormal4_0_hurt.png" }, Case { ENEMY_BOSS_3, "EnemyBoss3_2.png" } }) {
        Enemy* e = enemy(c.type);
        harness.runFrames(20); // into the flying loop: frame 2 after 21 frames
        e->hurt(1);
        harness.runFrames(1);
        EXPECT_TRUE(shows(*e, c.afterHit)) << c.type;
        // The second hit must not start the switch again. With 100 hit points the enemy survives
        // both.
        e->hurt(1);
        harness.runFrames(60);
        if (c.type == ENEMY_NORMAL_4) {
            EXPECT_TRUE(shows(*e, c.afterHit)) << "a single hurt frame stays";
        }
    }
}

TEST_F(EnemyTest, SlowingTakesOffOnceAndNeverBelowAStandingStart)
{
    struct Case {
        int speed;
        int afterFirst;
        int afterSecond;
    };
    // Speed 3 drops to 2 and stays there on the second call, 1 drops to 0, and 0 stays 0 instead
    // of turning to -1.
    for (const Case& c : { Case { 3, 2, 2 }, Case { 1, 0, 0 }, Case { 0, 0, 0 } }) {
        Enemy* e = enemy(ENEMY_NORMAL_1, 100, c.speed);
        e->setSlowed(true, 1);
        EXPECT_TRUE(e->isSlowed());
        EXPECT_EQ(e->getEnemyProperty().speed, c.afterFirst) << "speed " << c.speed;
        harness.runSeconds(2); // slowing has no end of its own
        e->setSlowed(true, 1);
        EXPECT_EQ(e->getEnemyProperty().speed, c.afterSecond) << "speed " << c.speed;
    }
    Enemy* e = enemy(ENEMY_NORMAL_1, 100, 4);
    // A negative speed is ignored and the old one kept.
    e->setSpeed(-2);
    EXPECT_EQ(e->getEnemyProperty().speed, 4);
}

TEST_F(EnemyTest, EachFrameItMovesDownByTheScrollAndItsOwnSpeed)
{
    Enemy* e = enemy(ENEMY_NORMAL_1, 100, 3);
    for (int frame = 0; frame < 4; ++frame)
        e->moveDown(-5);
    // The scroll is negative for down and the enemy's own speed is added to it: 5 + 3 = 8 a frame,
    // so four frames lead from 600 to 568.
    EXPECT_EQ(e->getPositionY(), 600 - 4 * 8);
    EXPECT_EQ(e->getPositionX(), 320);
}

TEST_F(EnemyTest, TheRushEnemyCollidesThroughANarrowerBox)
{
    const Enemy* rush = enemy(ENEMY_RUSH);
    const sk::Size size = rush->getContentSize();
    const sk::Rect box = rush->collideRect();
    // A quarter is cut off on the left and half the width remains, so the box stays centred
    // across. Upwards it begins at a twelfth of the height and covers three fifths.
    EXPECT_NEAR(box.getMinX(), 320 - size.width / 2 + size.width / 4, 1e-3);
    EXPECT_NEAR(box.getMinY(), 600 - size.height / 2 + size.height / 12, 1e-3);
    EXPECT_NEAR(box.size.width, size.width / 2, 1e-3);
    EXPECT_NEAR(box.size.height, size.height * 3 / 5, 1e-3);

    const Enemy* normal = enemy(ENEMY_NORMAL_1);
    EXPECT_NEAR(normal->collideRect().size.width, normal->getContentSize().width * 2 / 3, 1e-3);
}

TEST_F(EnemyTest, APooledEnemyComesBackLikeANewOneOfItsKindOnly)
{
    EnemyPool pool;
    // Holds the enemy while it has no parent, between leaving the field and entering the pool, and
    // allows the later comparison by identity.
    sk::RefPtr<Enemy> spent(enemy(ENEMY_NORMAL_3, 5, 4));
    harness.runFrames(20);
    // From here on the enemy gets all the traces the pool has to wipe out: lost hit points, hurt
    // frames, slowing, a tint and the tracked mark.
    spent->hurt(2);
    spent->setSlowed(true, 1);
    spent->setColor({ 176, 224, 230 });
    spent->setIsTracked(true);
    harness.runFrames(1);
    ASSERT_TRUE(shows(*spent, "EnemyNormal3_0_hurt.png"));
    harness.runFrames(20);
    spent->destroy();
    spent->removeFromParent();
    pool.give(spent);

    // Asked for while the spent enemy is waiting in the pool, so a pool that ignored the kind
    // would hand out the wrong one.
    const sk::RefPtr<Enemy> other = pool.take(enemyRecord(ENEMY_RUSH, 0, 15));
    EXPECT_NE(other, spent) << "another kind is built new";
    const sk::RefPtr<Enemy> again = pool.take(enemyRecord(ENEMY_NORMAL_3, 7, 6));
    // Proves that the object was really reused; with a new one the checks below would show
    // nothing.
    ASSERT_EQ(again, spent);
    place(again, { 100, 700 });
    harness.runFrames(1);
    EXPECT_TRUE(again->isActive());
    EXPECT_EQ(again->getCurrentHP(), 7);
    EXPECT_EQ(again->getEnemyProperty().speed, 6);
    // The record carries -1; the kind's own score has to replace it on reuse as well.
    EXPECT_EQ(again->getEnemyProperty().score, 40);
    EXPECT_FALSE(again->isSlowed());
    EXPECT_FALSE(again->getIsTracked());
    EXPECT_EQ(again->getColor(), sk::Color3B::White);
    EXPECT_TRUE(shows(*again, "EnemyNormal3_0.png")) << "flying frames from the start";
    // Enough frames for a leftover animation to bring back the bar or an old picture.
    harness.runFrames(20);
    EXPECT_FALSE(bar(*again, "hp_back").isVisible());
    // Equal scales mean a full bar, measured against the new 7 points and not the 3 that were
    // left.
    EXPECT_FLOAT_EQ(bar(*again, "hp_front").getScaleX(), bar(*again, "hp_back").getScaleX());
    // Whatever remembers that the hurt frames are already showing must have been reset too, or
    // this hit would leave the flying frames on.
    again->hurt(1);
    harness.runFrames(1);
    EXPECT_TRUE(shows(*again, "EnemyNormal3_0_hurt.png")) << "the first hit switches frames again";
}

} // namespace
