// The role: dragging at the three touch speeds within the screen, one finger at
// a time, pets carried along, the effect children of each state, death and relive.

#include "tests/entities/EntityFixture.h"

#include "game/entities/Role.h"
#include "persistence/GameManager.h"

#include <vector>

namespace {

// Other tests compare against these values (layer 2, speed 5, radius 200), so a change here has to
// be carried into their expectations.
RoleProperty roleRecord(int type = ROLE_LADY)
{
    RoleProperty record;
    record.roleType = type;
    record.bulletProperty = { BULLET_LADY_1, 15.0f, 5, 1.0f, false };
    record.zOrder = 2;
    record.speed = 5;
    record.absorptionRadius = 200;
    record.shootInterval = 0.18f;
    return record;
}

class RoleTest : public EntityTest {
protected:
    Role* flyingRole(sk::Vec2 position = { 320, 400 })
    {
        Role* role = place(Role::create(roleRecord()), position);
        // A role that isn't active ignores the finger, as the hit test below shows, so it is
        // switched on before any drag.
        role->setActive(true);
        return role;
    }
    // One finger down at (100, 100), moved by `travel`, lifted.
    void dragBy(sk::Vec2 travel, int id = 0)
    {
        // The finger starts at the same point wherever the role is, because only its travel moves
        // the role.
        const sk::Vec2 from(100, 100);
        harness.touchDown(from, id);
        harness.touchMove(from + travel, id);
        harness.touchUp(from + travel, id);
    }
    // The setting lives in the shared GameManager and not in the role, so each test that drags
    // chooses its own speed first.
    static void setTouchSpeed(int speed) { GameManager::sharedGameManager()->setTouchSpeed(speed); }
};

TEST_F(RoleTest, EveryRoleFliesItsOwnFramesAndAnUnknownOneFails)
{
    const std::vector<std::pair<int, const char*>> roles = { { ROLE_LADY, "lady_0.png" },
        { ROLE_PRINCESS, "princess_0.png" }, { ROLE_QUEEN, "queen_0.png" }, { ROLE_SWEET, "sweet_0.png" } };
    for (const auto& [type, firstFrame] : roles) {
        const sk::RefPtr<Role> role = Role::create(roleRecord(type));
        ASSERT_TRUE(role) << type;
        EXPECT_TRUE(shows(*role, firstFrame));
        EXPECT_EQ(role->getZOrder(), 2);
    }
    EXPECT_FALSE(Role::create(roleRecord(4)));
}

TEST_F(RoleTest, DraggingMovesByTheTouchSpeedFactor)
{
    struct Case {
        int touchSpeed;
        float factor;
    };
    // Speed 1 turns a travel of (50, 20) into (55, 22), which takes the role to (375, 422). Speed
    // 5 is none of the three settings and moves the role one to one, which other tests use to keep
    // their sums plain.
    for (const Case& c : { Case { 0, 0.9f }, Case { 1, 1.1f }, Case { 2, 1.4f }, Case { 5, 1.0f } }) {
        setTouchSpeed(c.touchSpeed);
        Role* role = flyingRole();
        dragBy({ 50, 20 });
        EXPECT_NEAR(role->getPositionX(), 320 + 50 * c.factor, 1e-3) << "touch speed " << c.touchSpeed;
        EXPECT_NEAR(role->getPositionY(), 400 + 20 * c.factor, 1e-3) << "touch speed " << c.touchSpeed;
        EXPECT_EQ(role->getRoleTouchedState(), ROLE_UNTOUCHED);
        // Leaves the next round with a single role in the field.
        role->removeFromParent();
    }
}

TEST_F(RoleTest, ADragPastAnEdgeLeavesTheCollisionBoxOnThatEdge)
{
    setTouchSpeed(2);
    struct Case {
        const char* edge;
        sk::Vec2 travel;
        // Picks the side of the collision box to measure, so one loop serves all four edges.
        float (sk::Rect::*side)() const;
        float limit;
    };
    // At factor 1.4 even the shortest travel asks for 900 * 1.4 = 1260 points, far beyond the 640
    // by 960 screen from its centre. The limit holds for the collision box, which is narrower than
    // the picture, so the picture itself may stick out at the sides.
    const Case cases[] = {
        { "left", { -900, 0 }, &sk::Rect::getMinX, 0 },
        { "right", { 900, 0 }, &sk::Rect::getMaxX, 640 },
        { "bottom", { 0, -900 }, &sk::Rect::getMinY, 0 },
        { "top", { 0, 1200 }, &sk::Rect::getMaxY, 960 },
    };
    for (const Case& c : cases) {
        Role* role = flyingRole({ 320, 480 });
        dragBy(c.travel);
        EXPECT_NEAR((role->collideRect().*c.side)(), c.limit, 1e-3) << c.edge;
        role->removeFromParent();
    }
}

TEST_F(RoleTest, PetsFollowAtTheirOffsetsWithoutClamping)
{
    setTouchSpeed(1);
    Role* role = flyingRole({ 120, 400 });
    PetProperty ice;
    ice.petType = PET_ICE;
    PetProperty candy;
    candy.petType = PET_CANDY;
    Pet* left = place(Pet::create(ice), { 20, 350 });
    Pet* right = place(Pet::create(candy), { 220, 350 });
    // The offsets match where the pets were placed: (120, 400) plus (-100, -50) is (20, 350), and
    // plus (100, -50) is (220, 350).
    role->setLeftPet(left, { -100, -50 });
    role->setRightPet(right, { 100, -50 });

    // The drag asks for 200 * 1.1 = 220 points to the left of x = 120, so the role is stopped at
    // the edge. The pets must follow where the role ended up, not how far the finger went, and the
    // left one may leave the screen.
    dragBy({ -200, 0 });
    const sk::Vec2 at = role->getPosition();
    EXPECT_NEAR(role->collideRect().getMinX(), 0, 1e-3);
    EXPECT_EQ(left->getPosition(), at + sk::Vec2(-100, -50));
    EXPECT_LT(left->getPositionX(), 0);
    EXPECT_EQ(right->getPosition(), at + sk::Vec2(100, -50));
}

TEST_F(RoleTest, OneFingerAtATime)
{
    // One to one, so finger travel can be read straight off the role's position.
    setTouchSpeed(5);
    Role* role = flyingRole();
    harness.touchDown({ 100, 100 }, 0);
    harness.touchDown({ 400, 100 }, 1);
    harness.touchMove({ 450, 100 }, 1);
    EXPECT_EQ(role->getPosition(), sk::Vec2(320, 400)) << "the second finger took over";
    // The first finger still holds the role, and its 10 points take it from 320 to 330; the second
    // finger's 50 points left no trace.
    harness.touchMove({ 110, 100 }, 0);
    EXPECT_EQ(role->getPosition(), sk::Vec2(330, 400));
    harness.touchUp({ 110, 100 }, 0);
    harness.touchUp({ 450, 100 }, 1);

    dragBy({ 0, 30 }, 2);
    EXPECT_EQ(role->getPosition(), sk::Vec2(330, 430)) << "a new finger after the first lifted";

    // A cancelled finger frees the role as a lifted one does.
    harness.touchDown({ 100, 100 }, 3);
    harness.touchCancel({ 100, 100 }, 3);
    EXPECT_EQ(role->getRoleTouchedState(), ROLE_UNTOUCHED);
}

TEST_F(RoleTest, EachStateAddsItsEffectsOnceAndRemovesThemByTag)
{
    struct Effect {
        int tag;
        int z;
    };
    struct Case {
        const char* state;
        // The setter that switches the state, called through a pointer so that each state goes
        // through the same steps.
        void (Role::*set)(bool);
        std::vector<Effect> effects;
    };
    // Tag 10006 belongs to both rushing and invincible, on different layers (2 and -1), so each
    // state is tried on a fresh role.
    const Case cases[] = {
        { "protecting", &Role::setProtecting, { { 10003, 2 } } },
        { "rushing", &Role::setRushing, { { 10004, 2 }, { 10005, 2 }, { 10006, 2 } } },
        { "invincible", &Role::setInvincible, { { 10006, -1 }, { 10007, -1 } } },
        { "magnetizing", &Role::setMagnetizing, { { 10008, -1 }, { 10009, -1 } } },
    };
    for (const Case& c : cases) {
        Role* role = flyingRole();
        // Counts are taken against the children a plain role already has, so the test doesn't
        // depend on what those are.
        const size_t bare = role->getChildrenCount();
        (role->*c.set)(true);
        (role->*c.set)(true);
        harness.runFrames(30); // the effects animate without disappearing
        // The state was set twice, so effects added by each call would double this number.
        ASSERT_EQ(role->getChildrenCount(), bare + c.effects.size()) << c.state;
        for (const Effect& e : c.effects) {
            ASSERT_EQ(childrenWithTag(*role, e.tag), 1) << c.state << " tag " << e.tag;
            EXPECT_EQ(role->getChildByTag(e.tag)->getZOrder(), e.z) << c.state << " tag " << e.tag;
        }
        (role->*c.set)(false);
        EXPECT_EQ(role->getChildrenCount(), bare) << c.state;
        role->removeFromParent();
    }
}

TEST_F(RoleTest, EndingInvincibilityWhileRushingRemovesOneOfTheSharedTags)
{
    Role* role = flyingRole();
    role->setRushing(true);
    role->setInvincible(true);
    ASSERT_EQ(childrenWithTag(*role, 10006), 2);
    // Two children carry 10006 at this point, one from each state. Only the count is checked
    // afterwards, not which of the two stayed.
    role->setInvincibleDisable();
    EXPECT_EQ(childrenWithTag(*role, 10006), 1);
    EXPECT_EQ(childrenWithTag(*role, 10007), 0);
    EXPECT_TRUE(role->isRushing());
}

TEST_F(RoleTest, TheMagnetWidensTheRadiusOnce)
{
    Role* role = flyingRole();
    role->setMagnetizing(true);
    role->setMagnetizing(true);
    // The first call takes the radius from 200 to 500. Widening by the same 300 again would give
    // 800, and the single switch off below must bring back exactly 200.
    EXPECT_EQ(role->getRoleProperty().absorptionRadius, 500);
    role->setMagnetizing(false);
    EXPECT_EQ(role->getRoleProperty().absorptionRadius, 200);
    // Negative values are ignored and leave the old radius and speed in place.
    role->setAbsorptionRadius(-1);
    role->setSpeed(-3);
    EXPECT_EQ(role->getRoleProperty().absorptionRadius, 200);
    EXPECT_EQ(role->getRoleProperty().speed, 5);
}

TEST_F(RoleTest, RushingSweepsABandFourSpritesWide)
{
    Role* role = flyingRole({ 320, 400 });
    const sk::Size size = role->getContentSize();
    const sk::Rect normal = role->collideRect();
    // The box leaves out a sixth of the width on each side: a sprite 120 wide at x = 320 would
    // have a box 80 wide starting at 280.
    EXPECT_NEAR(normal.size.width, size.width * 2 / 3, 1e-3);
    EXPECT_NEAR(normal.getMinX(), 320 - size.width / 2 + size.width / 6, 1e-3);
    role->setRushing(true);
    const sk::Rect band = role->collideRect();
    // Rushing widens the box around the same centre and leaves its height alone: the same 120 wide
    // sprite would sweep 480 points, from 80 to 560.
    EXPECT_NEAR(band.size.width, 4 * size.width, 1e-3);
    EXPECT_NEAR(band.getMinX(), 320 - 2 * size.width, 1e-3);
    EXPECT_NEAR(band.getMinY(), normal.getMinY(), 1e-3);
    EXPECT_NEAR(band.size.height, normal.size.height, 1e-3);
}

TEST_F(RoleTest, AHitEndsTheStatesAndTheDragUntilRelive)
{
    setTouchSpeed(5);
    Role* role = flyingRole();
    role->setShooting(true);
    role->setPowering(true);
    role->setProtecting(true);
    role->setRushing(true);
    role->setInvincible(true);
    role->setMagnetizing(true);
    // Magnetizing is the one state that outlives a hit, so its two effect children are the ones
    // expected to stay.
    const size_t magnetOnly = 2;

    role->hurt();
    const RoleProperty& state = role->getRoleProperty();
    EXPECT_FALSE(state.isActive || state.isShooting || state.isPowering || state.isProtecting
        || state.isRushing || state.isInvincible);
    EXPECT_TRUE(state.isMagnetizing);
    EXPECT_EQ(role->getChildrenCount(), magnetOnly + 1) << "the magnet effects and the hit flash";
    harness.runFrames(1);
    EXPECT_TRUE(shows(*role, "lady_0_cry.png"));

    // While the role is down a drag must leave it where it is, so the drag after relive() starts
    // from 320 again and ends at 360.
    dragBy({ 40, 0 });
    EXPECT_EQ(role->getPosition(), sk::Vec2(320, 400));
    harness.runSeconds(1);
    EXPECT_EQ(role->getChildrenCount(), magnetOnly) << "the flash removes itself";

    role->relive();
    EXPECT_TRUE(role->isActive());
    // hurt() cleared the shooting flag, and relive() is what turns it on again; the test doesn't
    // set it.
    EXPECT_TRUE(role->isShooting());
    harness.runFrames(1);
    EXPECT_TRUE(shows(*role, "lady_0.png"));
    dragBy({ 40, 0 });
    EXPECT_EQ(role->getPosition(), sk::Vec2(360, 400));
}

} // namespace
