// The homing bomb shot: straight for nine frames, then toward its target; on
// straight once the target is dead, gone from the scene or freed (the link is
// cleared from both sides, so nothing dangles).

#include "tests/entities/EntityFixture.h"

#include "game/entities/Enemy.h"
#include "game/entities/EntityArt.h"
#include "game/entities/TrackingBullet.h"

#include <functional>

namespace {

class TrackingBulletTest : public EntityTest {
protected:
    // The shots' sheet is loaded before any shot is created. The check is an EXPECT because a
    // fatal ASSERT can't be used in a constructor.
    TrackingBulletTest() { EXPECT_TRUE(EntityArt::loadSheet("pet_bullet/pet_bullet.plist")); }

    TrackingBullet* homingShot(float speed = 10)
    {
        return place(TrackingBullet::create({ BULLET_BOMB_MAX, speed, 30, 400, true }), { 320, 100 });
    }
    Enemy* target(sk::Vec2 at = { 420, 200 })
    {
        EnemyProperty record;
        record.enemyType = ENEMY_NORMAL_2;
        return place(Enemy::create(record), at);
    }
    // Calls the steering directly without running the scene, so the shot stays at (320, 100) and
    // the expected angles follow from the target's position alone.
    static void aim(int calls, TrackingBullet& shot)
    {
        for (int i = 0; i < calls; ++i)
            shot.adjustDirection();
    }
};

TEST_F(TrackingBulletTest, FliesStraightForNineFramesThenTurnsTowardItsTarget)
{
    TrackingBullet* shot = homingShot();
    Enemy* enemy = target({ 420, 200 });
    shot->setTargetEnemy(enemy);
    enemy->setIsTracked(true);
    EXPECT_EQ(enemy->getTrackingBullet(), shot) << "linked both ways";

    // Uses up the straight calls; the tenth is the first to turn. The target lies 100 right and
    // 100 up, so the direction is (1, 1) / sqrt(2), or 45 degrees clockwise from straight up.
    aim(9, *shot);
    const sk::Vec2 direction = shot->adjustDirection();
    EXPECT_NEAR(direction.x, 0.70711f, 1e-4);
    EXPECT_NEAR(direction.y, 0.70711f, 1e-4);
    EXPECT_NEAR(shot->getRotation(), 45, 1e-3) << "the picture points along the flight";

    // Now level with the shot and to its left: the next call turns all the way at once, to (-1, 0)
    // and -90 degrees.
    enemy->setPosition(220, 100);
    const sk::Vec2 left = shot->adjustDirection();
    EXPECT_NEAR(left.x, -1, 1e-5);
    EXPECT_NEAR(shot->getRotation(), -90, 1e-3);
}

TEST_F(TrackingBulletTest, NineFramesOfAStraightStart)
{
    TrackingBullet* shot = homingShot();
    shot->setTargetEnemy(target());
    // The loop ends one call before the count at which homing begins. The target stands off to the
    // side, so an early turn would show.
    for (int frame = 1; frame < TrackingBullet::kFramesBeforeHoming; ++frame)
        EXPECT_EQ(shot->adjustDirection(), sk::Vec2(0, 1)) << "frame " << frame;
    EXPECT_EQ(shot->getRotation(), 0);
}

TEST_F(TrackingBulletTest, ALostTargetLeavesTheShotFlyingStraight)
{
    struct Case {
        const char* fate;
        std::function<void(Enemy&)> lose;
        bool freed; // nothing holds the enemy any more
    };
    const Case cases[] = {
        { "destroyed", [](Enemy& e) { e.destroy(); }, false },
        { "left the scene", [](Enemy& e) { e.removeFromParentAndCleanup(false); }, false },
        { "freed", [](Enemy& e) { e.removeFromParent(); }, true },
    };
    for (const Case& c : cases) {
        TrackingBullet* shot = homingShot();
        // This reference keeps the enemy alive after it leaves the scene. Only the freed case
        // gives it up, and it does so after the enemy has been removed.
        sk::RefPtr<Enemy> enemy(target());
        shot->setTargetEnemy(enemy);
        // The target is lost during the straight start. The ten calls that follow pass the ninth,
        // so a shot that kept its target would have turned by then.
        aim(5, *shot);
        c.lose(*enemy);
        if (c.freed) enemy = nullptr;
        aim(10, *shot);
        EXPECT_EQ(shot->getTargetEnemy(), nullptr) << c.fate;
        EXPECT_EQ(shot->adjustDirection(), sk::Vec2(0, 1)) << c.fate;
        shot->removeFromParent();
    }
}

TEST_F(TrackingBulletTest, AFreedShotLeavesNoLinkInItsTarget)
{
    Enemy* enemy = target();
    {
        // The shot never joins the scene, so this is its only lasting owner and the closing brace
        // frees it. The link is made from the enemy's side here, the reverse of the other tests.
        const sk::RefPtr<TrackingBullet> shot
            = TrackingBullet::create({ BULLET_BOMB_MAX, 10, 30, 400, true });
        enemy->setTrackingBullet(shot);
        EXPECT_EQ(shot->getTargetEnemy(), enemy);
    }
    EXPECT_EQ(enemy->getTrackingBullet(), nullptr);
    enemy->destroy();
    EXPECT_FALSE(enemy->isActive());
}

TEST_F(TrackingBulletTest, EachFrameItSpeedsUpAlongItsDirection)
{
    TrackingBullet* shot = homingShot(10);
    for (int frame = 0; frame < 3; ++frame)
        shot->moveHoming();
    EXPECT_NEAR(shot->getBulletProperty().speed, 10.6f, 1e-4);
    // The speed grows by 0.2 before each move, so three frames cover 31.2 points. The moved
    // distance checked below still reads 30, as if each step had counted as 10.
    EXPECT_NEAR(shot->getPositionY(), 100 + 10.2f + 10.4f + 10.6f, 1e-3);
    EXPECT_EQ(shot->getPositionX(), 320);
    EXPECT_EQ(shot->getMovedDistance(), 30);
}

TEST_F(TrackingBulletTest, ABurstShotLeavesHalfASecondLater)
{
    TrackingBullet* shot = homingShot();
    shot->destroy();
    EXPECT_FALSE(shot->isActive());
    EXPECT_EQ(shot->getChildrenCount(), 2u) << "the bomb and ring bursts";
    // Half a second is 30 frames: one before it the shot must still be there, one after it must be
    // gone along with its burst children.
    harness.runFrames(29);
    EXPECT_EQ(shot->getParent(), field);
    harness.runFrames(2);
    EXPECT_EQ(field->getChildrenCount(), 0u);
}

} // namespace
