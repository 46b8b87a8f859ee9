/*
 * Checks the levels, bullets, prices, ownership and selection of the four roles kept by
 * RoleManager. A case table is run through a direct jump, a restart and single upgrades, which
 * must all end in the same record. Further tests cover refused levels and types, reports to the
 * platform and to AchievementManager, browsing, and what the save store keeps. Levels only rise,
 * so a test that needs a low level again has to call wipeSave() first.
 */
#include "content/RoleManager.h"
#include "content/AchievementManager.h"
#include "tests/content/ContentEnvironment.h"

#include <gtest/gtest.h>

namespace {

using Roles = ContentEnvironment;

// Looked up on every use, because restart() and wipeSave() end the manager's life in the middle of
// a test.
RoleManager* roles()
{
    return RoleManager::sharedRoleManager();
}

// The bullet type is the role's first one plus the number of the band: ROLE_PRINCESS has 18 at
// level 10, 19 at level 11 and 21 at level 60. ROLE_LADY at level 4 pays 200 + 100 * 4 * 3 / 2 =
// 800 for the next level.
struct RoleLevelCase {
    RoleType role;
    int level;
    int bulletType;
    int damage;
    int upgradePrice;
};

// Bullet bands 1-10 / 11-20 / 21-40 / 41+; price of L -> L+1 = base + 100 * L(L-1)/2.
const RoleLevelCase roleLevelCases[] = {
    { ROLE_LADY, 1, 10, 5, 200 },
    { ROLE_LADY, 2, 10, 6, 300 },
    { ROLE_LADY, 3, 10, 7, 500 },
    { ROLE_LADY, 4, 10, 8, 800 },
    { ROLE_LADY, 10, 10, 14, 4700 },
    { ROLE_LADY, 11, 11, 15, 5700 },
    { ROLE_PRINCESS, 10, 18, 37, 5000 },
    { ROLE_PRINCESS, 11, 19, 40, 6000 },
    { ROLE_PRINCESS, 60, 21, 187, 177500 },
    { ROLE_QUEEN, 20, 15, 46, 20000 },
    { ROLE_QUEEN, 21, 16, 48, 22000 },
    { ROLE_QUEEN, 40, 16, 86, 79000 },
    { ROLE_QUEEN, 41, 17, 88, 83000 },
    { ROLE_SWEET, 30, 24, 67, 45000 },
};

void expectRoleAt(const RoleProperty& p, const RoleLevelCase& c, const char* how)
{
    SCOPED_TRACE(testing::Message() << how << ": role " << c.role << " level " << c.level);
    EXPECT_EQ(p.roleType, c.role);
    EXPECT_EQ(p.bulletProperty.bulletType, c.bulletType);
    EXPECT_EQ(p.bulletProperty.damage, c.damage);
    EXPECT_EQ(p.upgradePrice, c.upgradePrice);
    // Interval and shot speed are the same for all roles and so are computed here instead of
    // listed. Level 11 gives 0.17 and 15.5, level 60 gives 0.121 and 17.95.
    EXPECT_NEAR(p.shootInterval, 0.18 - 0.001 * (c.level - 1), 1e-5);
    EXPECT_NEAR(p.bulletProperty.speed, 15.0 + 0.05 * (c.level - 1), 1e-4);
    EXPECT_FLOAT_EQ(p.bulletProperty.range, 1.0f);
    EXPECT_FALSE(p.bulletProperty.isActive);
    EXPECT_EQ(p.zOrder, 2);
    EXPECT_EQ(p.speed, 5);
    EXPECT_EQ(p.absorptionRadius, 200);
    EXPECT_TRUE(p.isShooting);
}

class RoleGrowth : public ContentEnvironment, public testing::WithParamInterface<RoleLevelCase> { };

// The same level reached in one jump, step by step, and after a restart gives the same record.
TEST_P(RoleGrowth, OneJumpStepByStepAndRestartAgree)
{
    const RoleLevelCase& c = GetParam();
    // For a level 1 case this changes nothing, as the role is already there, and the starting
    // record is compared.
    roles()->setRoleLevel(c.role, c.level);
    expectRoleAt(roles()->getRoleProperty(c.role), c, "jump");

    restart();
    expectRoleAt(roles()->getRoleProperty(c.role), c, "restart");

    // Without an empty store the role would come back at the target level and the loop below would
    // never upgrade anything.
    wipeSave();
    while (roles()->getRoleLevel(c.role) < c.level)
        roles()->upgradeRoleLevel(c.role);
    expectRoleAt(roles()->getRoleProperty(c.role), c, "step by step");
}

INSTANTIATE_TEST_SUITE_P(Levels, RoleGrowth, testing::ValuesIn(roleLevelCases),
    [](const testing::TestParamInfo<RoleLevelCase>& info) {
        // Role and level form the test's name, so a pair may stand in the table only once.
        return "role" + std::to_string(info.param.role) + "_level" + std::to_string(info.param.level);
    });

TEST_F(Roles, FirstStartOwnsAndSelectsTheLady)
{
    for (RoleType t : { ROLE_LADY, ROLE_PRINCESS, ROLE_QUEEN, ROLE_SWEET })
        EXPECT_EQ(roles()->getRoleLevel(t), 1);
    EXPECT_EQ(roles()->getCurrentRoleType(), ROLE_LADY);
    EXPECT_EQ(roles()->getRoleTypeGotCount(), 1);
    // The lady is owned without any call that grants her; the manager gives her at its first start
    // and saves the flag at once.
    EXPECT_TRUE(roles()->getCurrentRoleProperty().isGot);
    EXPECT_EQ(roles()->getRoleProperty(ROLE_PRINCESS).unlockPrice, 99999);
    EXPECT_EQ(roles()->getRoleProperty(ROLE_QUEEN).unlockPrice, 199999);
    EXPECT_EQ(roles()->getRoleProperty(ROLE_SWEET).unlockPrice, 299999);
    EXPECT_TRUE(storedBool("_ROLE_LADY_ISGOT"));
    restart();
    // Loading the saved flag must not count her a second time.
    EXPECT_EQ(roles()->getRoleTypeGotCount(), 1);
}

TEST_F(Roles, LevelChangesOnlyUpwardsAndWithinRange)
{
    roles()->setRoleLevel(ROLE_QUEEN, 7);
    // A copy taken before the refused calls. Comparing its price later shows whether one of them
    // changed the growing fields while the level stayed at 7.
    const RoleProperty at7 = roles()->getRoleProperty(ROLE_QUEEN);
    roles()->setRoleLevel(ROLE_QUEEN, 5);
    roles()->setRoleLevel(ROLE_QUEEN, 7);
    roles()->setRoleLevel(ROLE_QUEEN, 61);
    // Reads with an unknown type answer for the lady, but writes must not reach her: she has to be
    // at level 1 below, not 9.
    roles()->setRoleLevel(static_cast<RoleType>(4), 9);
    roles()->setRoleLevel(static_cast<RoleType>(-1), 9);
    EXPECT_EQ(roles()->getRoleLevel(ROLE_QUEEN), 7);
    EXPECT_EQ(roles()->getRoleProperty(ROLE_QUEEN).upgradePrice, at7.upgradePrice);
    restart();
    EXPECT_EQ(roles()->getRoleLevel(ROLE_QUEEN), 7);
    for (RoleType t : { ROLE_LADY, ROLE_PRINCESS, ROLE_SWEET })
        EXPECT_EQ(roles()->getRoleLevel(t), 1);

    // Unknown types answer for the lady.
    roles()->setRoleLevel(ROLE_LADY, 3);
    EXPECT_EQ(roles()->getRoleLevel(static_cast<RoleType>(9)), 3);
    EXPECT_EQ(roles()->getRoleProperty(static_cast<RoleType>(-2)).roleType, ROLE_LADY);
}

TEST_F(Roles, UpgradesReportToThePlatformAndEveryTenthLevelAsAchievementStep)
{
    AchievementManager* achievements = AchievementManager::sharedAchievementManager();
    // Starts just below a multiple of ten, so the three upgrades that follow pass from 19 through
    // 20 to 21.
    roles()->setRoleLevel(ROLE_SWEET, 18);
    clearPlatformCalls(); // the first start reported itself
    roles()->upgradeRoleLevel(ROLE_SWEET); // 19
    // Step 2 belongs to level 20, so at 19 it must still be locked.
    EXPECT_EQ(achievements->getAchievementByName("ROLE_LV")->getAchievementStepState(2), ACHIEVEMENT_LOCKED);
    roles()->upgradeRoleLevel(ROLE_SWEET); // 20
    EXPECT_EQ(
        achievements->getAchievementByName("ROLE_LV")->getAchievementStepState(2), ACHIEVEMENT_UNLOCKED);
    roles()->upgradeRoleLevel(ROLE_SWEET); // 21
    // Step 1 is locked as well: the jump from level 1 to 18 passed level 10 without unlocking it.
    for (int step : { 1, 3, 4, 5, 6 }) {
        EXPECT_EQ(
            achievements->getAchievementByName("ROLE_LV")->getAchievementStepState(step), ACHIEVEMENT_LOCKED);
    }
    // Three equal entries, one for each upgradeRoleLevel() call, each reporting a single level
    // instead of the new total.
    const std::vector<PlatformCall> oneLevelEach(3, { "incrementRoleLevelAchievements", 1 });
    EXPECT_EQ(platformCalls(), oneLevelEach);

    // The top level is 60: no further upgrade, nothing reported.
    roles()->setRoleLevel(ROLE_SWEET, 60);
    roles()->upgradeRoleLevel(ROLE_SWEET);
    EXPECT_EQ(roles()->getRoleLevel(ROLE_SWEET), 60);
    // Neither the jump from 21 to 60 nor the upgrade refused at 60 adds a call to the three
    // recorded before.
    EXPECT_EQ(platformCalls().size(), 3u);
}

TEST_F(Roles, BrowsingWrapsAroundTheFourRoles)
{
    std::vector<int> seen;
    // Browsing starts at the selected role, here the lady, and moves before it answers. She
    // therefore comes last, after the wrap.
    for (int i = 0; i < 4; ++i)
        seen.push_back(roles()->getNextRoleProperty().roleType);
    EXPECT_EQ(seen, (std::vector<int> { ROLE_PRINCESS, ROLE_QUEEN, ROLE_SWEET, ROLE_LADY }));
    // The last step forward ended on the lady, so one step back wraps to the other end.
    EXPECT_EQ(roles()->getPreviousRoleProperty().roleType, ROLE_SWEET);
    EXPECT_EQ(roles()->getPreviousRoleProperty().roleType, ROLE_QUEEN);
}

TEST_F(Roles, SelectionAndOwnershipSurviveARestart)
{
    roles()->setRoleTypeGot(ROLE_PRINCESS);
    // Selecting a role that is not owned is accepted and does not grant it in this run: the count
    // below is 2, the lady and the princess.
    roles()->setCurrentRoleType(ROLE_QUEEN);
    // Type 4 is just past the last role; it is ignored and the queen stays selected.
    roles()->setCurrentRoleType(static_cast<RoleType>(4));
    roles()->setRoleTypeGot(static_cast<RoleType>(7));
    EXPECT_EQ(roles()->getCurrentRoleType(), ROLE_QUEEN);
    EXPECT_EQ(roles()->getRoleTypeGotCount(), 2);
    // Written at once: read back over the file without any exit save.
    EXPECT_EQ(storedInt("_CURRRENT_ROLE_TYPE", -1), ROLE_QUEEN);

    restart();
    EXPECT_EQ(roles()->getCurrentRoleType(), ROLE_QUEEN);
    EXPECT_EQ(roles()->getNextRoleProperty().roleType, ROLE_SWEET); // browsing starts at the selection
    // The selected role is always owned.
    EXPECT_EQ(roles()->getRoleTypeGotCount(), 3);
    EXPECT_TRUE(roles()->getRoleProperty(ROLE_QUEEN).isGot);
    EXPECT_FALSE(roles()->getRoleProperty(ROLE_SWEET).isGot);
}

TEST_F(Roles, DamagedSavedValuesReadAsDefaults)
{
    // These go into the store before roles() is first called here, so loading has to cope with
    // them.
    storeInt("_CURRRENT_ROLE_TYPE", 9);
    storeInt("_LADY_ROLE_LEVEL", 0);
    storeInt("_PRINCESS_ROLE_LEVEL", 61);
    storeInt("_QUEEN_ROLE_LEVEL", -40);
    storeInt("_SWEET_ROLE_LEVEL", 2000000000);
    EXPECT_EQ(roles()->getCurrentRoleType(), ROLE_LADY);
    for (RoleType t : { ROLE_LADY, ROLE_PRINCESS, ROLE_QUEEN, ROLE_SWEET })
        EXPECT_EQ(roles()->getRoleLevel(t), 1);
    // The base price of level 1: the huge stored level was dropped before the price was worked
    // out.
    EXPECT_EQ(roles()->getRoleProperty(ROLE_SWEET).upgradePrice, 1500);
}

} // namespace
