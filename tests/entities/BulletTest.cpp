// Shots: pictures by kind, boxes, one frame of straight and bomb flight, the
// ice shot's spin and removal when spent.

#include "tests/entities/EntityFixture.h"

#include "game/entities/Bullet.h"
#include "game/entities/EntityArt.h"

namespace {

class BulletTest : public EntityTest {
protected:
    // The sheets have to be loaded before the first shot is made, because shots show their
    // pictures by frame name.
    BulletTest()
    {
        for (const char* sheet : { "role_bullet/role_bullet.plist", "pet_bullet/pet_bullet.plist",
                 "enemy_bullet/enemy_bullet.plist" })
            EXPECT_TRUE(EntityArt::loadSheet(sheet)) << sheet;
    }
    // Makes a shot and puts it on the field, by default at x 320, which the tests below use as its
    // expected middle.
    Bullet* shot(int type, float speed = 10, float range = 0, sk::Vec2 at = { 320, 100 })
    {
        return place(Bullet::create({ type, speed, 1, range, true }), at);
    }
};

TEST_F(BulletTest, EachKindShowsItsPictureAndUnlistedKindsFail)
{
    struct Case {
        int type;
        const char* frame;
    };
    // Different codes may share a picture, as 4 and 5 or 33 and 34 do.
    const Case cases[] = { { 0, "bullet_ice.png" }, { 3, "bullet_bomb_max.png" }, { 4, "bullet_light.png" },
        { 5, "bullet_light.png" }, { 9, "bullet_candy_max.png" }, { 10, "role1_bullet1.png" },
        { 13, "role1_bullet4.png" }, { 14, "role3_bullet1.png" }, { 18, "role2_bullet1.png" },
        { 25, "role4_bullet4.png" }, { 26, "boss1_bullet.png" }, { 33, "boss8_bullet.png" },
        { 34, "boss8_bullet.png" }, { 35, "effect_rush_front.png" } };
    for (const Case& c : cases) {
        const Bullet* b = shot(c.type);
        ASSERT_TRUE(b) << c.type;
        EXPECT_TRUE(shows(*b, c.frame)) << c.type;
    }
    // The codes just outside 0 to 35 give a null result.
    for (int unlisted : { -1, 36 })
        EXPECT_FALSE(Bullet::create({ unlisted, 1, 1, 0, true })) << unlisted;
}

TEST_F(BulletTest, BossShotsUseTheMiddleBoxAndOthersTheirWholePicture)
{
    // 26 and 34 are the two ends of the boss range, 35 is the first code after it.
    for (int type : { 10, 2, 35, 26, 34 }) {
        const Bullet* b = shot(type);
        const sk::Size size = b->getContentSize();
        const bool boss = type >= 26 && type <= 34;
        const float part = boss ? 2.0f / 3 : 1;
        const sk::Rect box = b->collideRect();
        EXPECT_NEAR(box.size.width, size.width * part, 1e-3) << type;
        EXPECT_NEAR(box.size.height, size.height * part, 1e-3) << type;
        // The smaller box stays centred on the shot, so the cut is the same on both sides.
        EXPECT_NEAR(box.getMidX(), 320, 1e-3) << type;
    }
}

TEST_F(BulletTest, AStraightShotRisesByItsSpeedAndNeverStaysBelowItsShooter)
{
    struct Case {
        float y;
        float shooterY;
        float speed;
        float after;
    };
    // In the third case the shooter at 180 is above the shot at 100: the shot is first lifted to
    // 180 and then moves its 15, giving 195. A shooter at the same height or below changes
    // nothing.
    for (const Case& c : { Case { 100, 50, 15, 115 }, Case { 100, 100, 15, 115 }, Case { 100, 180, 15, 195 },
             Case { 500, 0, 40, 540 } }) {
        Bullet* b = shot(BULLET_LADY_1, c.speed, 0, { 320, c.y });
        b->moveStraight(c.shooterY);
        EXPECT_FLOAT_EQ(b->getPositionY(), c.after) << c.y << " behind " << c.shooterY;
        EXPECT_EQ(b->getPositionX(), 320);
    }
}

TEST_F(BulletTest, ABombShotStopsOnceItHasTravelledItsRange)
{
    // Speed 4.5 with the travelled distance kept whole: 4, 8, 12, 16, 20, 24 → range 22 reached after 6
    // frames.
    Bullet* b = shot(BULLET_BOMB, 4.5f, 22, { 320, 100 });
    int frames = 0;
    // The frame limit ends the loop if the range is never reached, so the test fails instead of
    // hanging.
    while (!b->hasReachedRange() && frames < 100) {
        b->moveBomb(0);
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(b->getMovedDistance(), 24);
    // The position moves by the full 4.5 a frame while the distance counts only 4, so the shot
    // stands 27 higher with 24 counted.
    EXPECT_FLOAT_EQ(b->getPositionY(), 100 + 6 * 4.5f);
    b->moveBomb(0);
    EXPECT_FLOAT_EQ(b->getPositionY(), 100 + 6 * 4.5f) << "a spent bomb shot stands";
}

TEST_F(BulletTest, IceShotsSpinOneTurnIn0_8Seconds)
{
    const Bullet* ice = shot(BULLET_ICE_MAX);
    const Bullet* candy = shot(BULLET_CANDY);
    harness.runFrames(24); // 0.4 s
    // 0.4 s is half of the 0.8 s turn, hence 180 degrees; the candy shot is the one that must not
    // turn.
    EXPECT_NEAR(ice->getRotation(), 180, 1e-2);
    EXPECT_EQ(candy->getRotation(), 0);
}

TEST_F(BulletTest, ASpentShotLeavesItsParent)
{
    // The extra reference keeps the shot alive once destroy() has taken it from its parent, so it
    // can still be asked for its state.
    const sk::RefPtr<Bullet> b(shot(BULLET_POWER));
    // A hit alone does not spend the shot; destroy() does.
    b->hurt();
    EXPECT_TRUE(b->isActive());
    b->destroy();
    EXPECT_FALSE(b->isActive());
    EXPECT_EQ(b->getParent(), nullptr);
}

} // namespace
