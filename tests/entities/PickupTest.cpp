// Barriers and pickups: pictures by kind, the coin animation, destruction and
// the magnet pull; the pet; the bomb burst; the level timer.

#include "tests/entities/EntityFixture.h"

#include "game/entities/BarrierItem.h"
#include "game/entities/BoomExplosion.h"
#include "game/entities/LevelTimer.h"
#include "game/entities/Pet.h"

namespace {

class PickupTest : public EntityTest {
protected:
    // `type` must be a kind that create accepts, because place() uses the entity at once. Codes
    // that are meant to fail go to BarrierItem::create directly.
    BarrierItem* item(int type, sk::Vec2 at = { 320, 500 })
    {
        return place(BarrierItem::create({ type, 2, true }), at);
    }
};

TEST_F(PickupTest, EachKindShowsItsPictureAndOtherCodesFail)
{
    struct Case {
        int type;
        const char* frame;
    };
    // Barrier picture numbers run one ahead of the code at first (0 gives barrier_1, 5 gives
    // barrier_6) and resume at code 25 with barrier_7; the pickups 6 to 12 sit in between.
    const Case cases[] = { { 0, "barrier_1.png" }, { 5, "barrier_6.png" }, { 6, "coin_small_0.png" },
        { 7, "coin_big_0.png" }, { 8, "diamond_0.png" }, { 9, "item_magnet.png" }, { 10, "item_power.png" },
        { 11, "item_rush.png" }, { 12, "item_shell.png" }, { 25, "barrier_7.png" }, { 26, "barrier_8.png" } };
    for (const Case& c : cases) {
        const BarrierItem* b = item(c.type);
        ASSERT_TRUE(b) << c.type;
        EXPECT_TRUE(shows(*b, c.frame)) << c.type;
        EXPECT_TRUE(b->isActive());
    }
    // Each code lies just outside an accepted run: -1 and 13 around 0 to 12, 24 and 27 around 25
    // and 26.
    for (int code : { -1, 13, 24, 27 })
        EXPECT_FALSE(BarrierItem::create({ code, 2, true })) << code;
}

TEST_F(PickupTest, CoinsTurnTwelveFramesASecondUntilDestroyed)
{
    BarrierItem* coin = item(ITEM_COIN_BIG);
    // At twelve pictures a second each one stays for 5 frames, so two have passed after 10; the
    // extra frame steps clear of the change, where rounding could decide.
    harness.runFrames(5 * 2 + 1); // frame 2 of 6 after 11/60 s
    EXPECT_TRUE(shows(*coin, "coin_big_2.png"));
    harness.runFrames(20); // 31/60 s: round again to the first frame
    EXPECT_TRUE(shows(*coin, "coin_big_0.png"));
    coin->hurt();
    EXPECT_FALSE(coin->isActive());
    // A coin still turning would be 51 frames in by now and show picture 4 (51 / 5 = 10, less one
    // round of 6), so the first picture proves that it stopped.
    harness.runFrames(20);
    EXPECT_TRUE(shows(*coin, "coin_big_0.png")) << "destroying stops the animation";
}

TEST_F(PickupTest, AMagnetPullArrivesSoonerWithEachCall)
{
    struct Case {
        const char* what;
        sk::Vec2 from;
        int framesToArrive; // after one call toward (320, 100)
    };
    // 400 points: 400/500 - 0.1 = 0.7 s. 30 points: 0.06 - 0.1 <= 0, so the shortest pull.
    for (const Case& c : { Case { "far", { 320, 500 }, 42 }, Case { "near", { 320, 130 }, 1 } }) {
        BarrierItem* pickup = item(ITEM_COIN_SMALL, c.from);
        pickup->startMoving({ 320, 100 });
        EXPECT_TRUE(pickup->getMagnetized());
        // Stops one frame short of arrival: 0.7 s is 42 frames, so the far pickup runs 41 and must
        // still be above the goal. The near one runs none and is checked where it started.
        harness.runFrames(c.framesToArrive - 1);
        EXPECT_GT(pickup->getPositionY(), 100) << c.what;
        harness.runFrames(1);
        EXPECT_FLOAT_EQ(pickup->getPositionY(), 100) << c.what;
    }
}

TEST_F(PickupTest, RepeatedPullsReplaceEachOtherAndSpeedUp)
{
    BarrierItem* near = item(ITEM_DIAMOND, { 320, 600 });
    // Pulled every 0.1 s as the level run does: 0.9 s, then the rest of the way
    // less 0.2 s, less 0.3 s...; it arrives well before a single pull would.
    int frames = 0;
    // Pulls fall on frames 0, 6, 12 and so on. The cap of 60 ends the loop if the pickup never
    // arrives.
    while (near->getPositionY() > 100 && frames < 60) {
        if (frames % 6 == 0) near->startMoving({ 320, 100 });
        harness.runFrames(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(near->getPositionY(), 100);
    // A single pull over these 500 points takes 500/500 - 0.1 = 0.9 s, which is 54 frames.
    EXPECT_LT(frames, 54);
    EXPECT_EQ(near->getNumberOfRunningActions(), 1u) << "only the coin animation is left";
}

TEST_F(PickupTest, PetsFlyTheirFramesAndCannotBeHarmed)
{
    struct Case {
        int type;
        const char* frame;
        bool magnet;
    };
    for (const Case& c : { Case { PET_ICE, "petIce_0.png", false }, Case { PET_BOMB, "petBomb_0.png", false },
             Case { PET_POWER, "petPower_0.png", true }, Case { PET_LIGHT, "petLight_0.png", false },
             Case { PET_CANDY, "petCandy_0.png", false } }) {
        PetProperty record;
        record.petType = c.type;
        record.zOrder = 2;
        record.isActive = true;
        Pet* pet = place(Pet::create(record), { 200, 200 });
        ASSERT_TRUE(pet) << c.type;
        EXPECT_TRUE(shows(*pet, c.frame)) << c.type;
        EXPECT_EQ(pet->getChildByTag(Pet::kMagnetVortexTag) != nullptr, c.magnet) << c.type;
        EXPECT_EQ(pet->getChildByTag(Pet::kMagnetRingTag) != nullptr, c.magnet) << c.type;
        // Unlike a coin, a pet stays active after hurt().
        pet->hurt();
        EXPECT_TRUE(pet->isActive());
        const sk::Size size = pet->getContentSize();
        const sk::Rect box = pet->collideRect();
        // The box is the lower half of the picture at full width: a pet 60 wide and 40 high at
        // (200, 200) would give (170, 180), 60 by 20.
        EXPECT_EQ(box, sk::Rect(200 - size.width / 2, 200 - size.height / 2, size.width, size.height / 2));
    }
    PetProperty none;
    EXPECT_FALSE(Pet::create(none));
}

TEST_F(PickupTest, ABombBurstPlaysItsFourFramesOnceAndGoes)
{
    // Holding a reference keeps the burst readable after it has left its parent, which the last
    // check relies on.
    const sk::RefPtr<BoomExplosion> boom = BoomExplosion::create();
    ASSERT_TRUE(boom);
    place(boom, { 320, 480 });
    EXPECT_TRUE(shows(*boom, "explosion_01.png"));
    harness.runFrames(24); // 0.4 s: the fourth frame
    EXPECT_TRUE(shows(*boom, "explosion_04.png"));
    EXPECT_EQ(boom->getParent(), field);
    harness.runFrames(6);
    EXPECT_EQ(boom->getParent(), nullptr);
}

TEST_F(PickupTest, TheLevelTimerCountsOneSecondPerScheduledCall)
{
    levelTimer* timer = place(levelTimer::create(), {});
    timer->setLevelTime(0);
    timer->schedule([timer](float dt) { timer->updateLevelTime(dt); }, "updateLevelTime", 1.0f);
    // Stopping half way between two ticks keeps the count clear of rounding: ticks at 1, 2 and 3 s
    // give 3. The next second, up to 4.5 s, holds one more tick, so 100 becomes 101.
    harness.runSeconds(3.5f);
    EXPECT_EQ(timer->getLevelTime(), 3u);
    timer->setLevelTime(100);
    harness.runSeconds(1);
    EXPECT_EQ(timer->getLevelTime(), 101u);
}

} // namespace
