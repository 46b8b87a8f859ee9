// The role screen: unlocking and upgrading for coins, the top level at once, browsing,
// choosing a role, the sweet role's lock, and leaving.
#include "tests/screens_role/RoleScreensFixture.h"

#include "content/RoleManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ProgressBar.h"
#include "tests/support/SaveWrites.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/screens/RoleDialogLayer.h"

#include <gmock/gmock.h>

namespace {

class RoleDialogTest : public RoleScreensTest {
protected:
    // Opens the role screen over the owner screen. The two callbacks are counted as "choose" and
    // "close", which lets tests tell a chosen role from a plain exit.
    sk::RefPtr<RoleDialogLayer> openRoles()
    {
        auto roles = RoleDialogLayer::create(screen, callback("choose"), callback("close"));
        EXPECT_TRUE(roles);
        roles->DoModal();
        harness.runFrames(1);
        return roles;
    }
    // A missing label reads as empty text, so a comparison with the expected text fails instead of
    // crashing.
    std::string label(const std::string& name) const
    {
        const auto* found = harness.findByName<sk::BitmapLabel>(name);
        return found ? found->getStringValue() : "";
    }
    bool enabled(const std::string& name) const
    {
        const auto* widget = harness.findByName<sk::Widget>(name);
        return widget && widget->isEnabled();
    }
};

TEST_F(RoleDialogTest, BuyingAndUpgradingTakeThePriceOnlyWhenTheCoinsReach)
{
    struct Case {
        const char* what;
        // Steps to the right from the current role, on which the screen opens: none for the lady,
        // one for the princess.
        int rightTaps;
        RoleType role;
        int price;
    };
    // An unlocked role becomes the current one, so the lady goes first.
    const Case cases[] = {
        { "upgrade the lady", 0, ROLE_LADY, 200 },
        { "unlock the princess", 1, ROLE_PRINCESS, 99999 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto roles = openRoles();
        for (int i = 0; i < c.rightTaps; ++i)
            tapWidget("Button_right");
        ASSERT_EQ(roles->getBrowsedRole().roleType, c.role);
        EXPECT_EQ(label("BitmapLabel_spendCoin"), std::to_string(c.price));
        // A copy from before the purchase, needed later to tell an upgrade of an owned role from
        // the unlocking of a new one.
        const RoleProperty before = RoleManager::sharedRoleManager()->getRoleProperty(c.role);

        // One coin short comes first: the press must leave the coins, the ownership and the level
        // as they were, so that the same screen can then try the exact price.
        setCoins(c.price - 1);
        tapWidget("Button_buy");
        EXPECT_EQ(coins(), c.price - 1);
        EXPECT_EQ(RoleManager::sharedRoleManager()->getRoleProperty(c.role).isGot, before.isGot);
        EXPECT_EQ(roleLevel(c.role), 1);

        setCoins(c.price);
        EXPECT_EQ(sk::test::filesWrittenBy([&] { tapWidget("Button_buy"); }), 2)
            << "the coins and the role in one save";
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(label("BitmapLabel_coinCount"), "0");
        EXPECT_TRUE(RoleManager::sharedRoleManager()->getRoleProperty(c.role).isGot);
        // The lady was owned, so the press takes her to level 2. For the princess it pays for the
        // role itself, and she starts at level 1.
        EXPECT_EQ(roleLevel(c.role), before.isGot ? 2 : 1);
        EXPECT_EQ(RoleManager::sharedRoleManager()->getCurrentRoleType(), c.role);
        // Once owned, the same button raises her a level.
        EXPECT_EQ(label("BitmapLabel_spendCoin"),
            std::to_string(RoleManager::sharedRoleManager()->getRoleProperty(c.role).upgradePrice));
        roles->removeFromParent();
    }
}

TEST_F(RoleDialogTest, SuccessiveUpgradesCostTheSumOfTheirPrices)
{
    setSound(true);
    // The prices of the first three upgrades. The fourth press finds 0 coins against a price of
    // 800 and must change nothing, so the level stays at 4.
    setCoins(200 + 300 + 500);
    openRoles();
    for (int i = 0; i < 4; ++i)
        tapWidget("Button_buy");
    EXPECT_EQ(roleLevel(ROLE_LADY), 4);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(label("BitmapLabel_level"), "Lv.4");
    EXPECT_EQ(label("BitmapLabel_spendCoin"), "800");
    EXPECT_TRUE(playedLevelupSound());
}

TEST_F(RoleDialogTest, TheTopLevelAtOnceNeedsSixHundredThousandCoins)
{
    openRoles();
    // Opening the screen may already have reported levels, so later counts are compared with this
    // one and not with 0.
    const int reported = platformCalls("incrementRoleLevelAchievements");
    setCoins(599999);
    tapWidget("Button_levelmax");
    EXPECT_EQ(roleLevel(ROLE_LADY), 1);
    EXPECT_EQ(platformCalls("incrementRoleLevelAchievements"), reported);

    setCoins(600000);
    EXPECT_EQ(sk::test::filesWrittenBy([&] { tapWidget("Button_levelmax"); }), 2);
    EXPECT_EQ(roleLevel(ROLE_LADY), 60);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(label("BitmapLabel_level"), "Lv.60");
    EXPECT_EQ(platformCalls("incrementRoleLevelAchievements"), reported + 1);
    // At the top level there is nothing left to buy, so both buttons are off and the price is
    // hidden.
    EXPECT_FALSE(enabled("Button_buy"));
    EXPECT_FALSE(enabled("Button_levelmax"));
    EXPECT_FALSE(harness.findByName("BitmapLabel_spendCoin")->isVisible());
}

TEST_F(RoleDialogTest, BrowsingWrapsAndShowsEachRolesAttack)
{
    openRoles();
    EXPECT_EQ(harness.findByName<sk::ProgressBar>("ProgressBar_attack")->getPercent(), 2); // damage 5
    EXPECT_EQ(label("BitmapLabel_attarckNum"), "50");
    // There are four roles, so four steps to the right come back to the lady, the current role
    // with the fight mark. The fifth shows the princess, who has no mark.
    for (int i = 0; i < 4; ++i)
        tapWidget("Button_right");
    EXPECT_THAT(pictureOf("Image_role"), testing::EndsWith("ui/role_1.png"));
    EXPECT_TRUE(harness.findByName("Image_fight")->isVisible());
    tapWidget("Button_right");
    EXPECT_THAT(pictureOf("Image_role"), testing::EndsWith("ui/role_2.png"));
    EXPECT_FALSE(harness.findByName("Image_fight")->isVisible());
}

TEST_F(RoleDialogTest, ChoosingAnOwnedRoleIsSavedAndHandedToTheOwner)
{
    RoleManager::sharedRoleManager()->setRoleTypeGot(ROLE_QUEEN);
    openRoles();
    EXPECT_FALSE(screen->isVisible());
    // Going left from the lady wraps round to the sweet role, and the second step reaches the
    // queen.
    tapWidget("Button_left");
    tapWidget("Button_left");
    tapWidget("Button_confirm");
    EXPECT_EQ(callCount("choose"), 1);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(harness.findByName("Image_fight")->isVisible());
    // Drops the manager so that the next read has to come from the saved profile and not from
    // memory.
    RoleManager::purgeRoleManager();
    EXPECT_EQ(RoleManager::sharedRoleManager()->getCurrentRoleType(), ROLE_QUEEN);
}

TEST_F(RoleDialogTest, TheSweetRoleWaitsForLevelThirty)
{
    // The lock opens between 30 and 31. At 30 the role shows its locked picture and a note, buying
    // is off, and confirming brings a prompt with one button. At 31 the note is gone, and the
    // prompt has two buttons.
    struct Case {
        int availableLevel;
        const char* picture;
        bool unlockNote;
        int promptTag;
    };
    const Case cases[] = {
        { 30, "ui/role_4_dis.png", true, Normal1BtnTTFDialogLayer::kDialogTag },
        { 31, "ui/role_4.png", false, Normal2BtnTTFDialogLayer::kDialogTag },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.availableLevel);
        setAvailableLevel(c.availableLevel);
        const auto roles = openRoles();
        tapWidget("Button_left");
        EXPECT_THAT(pictureOf("Image_role"), testing::EndsWith(c.picture));
        EXPECT_EQ(harness.findByTag(RoleDialogLayer::kUnlockNoteTag) != nullptr, c.unlockNote);
        EXPECT_EQ(enabled("Button_buy"), !c.unlockNote);
        tapWidget("Button_confirm");
        EXPECT_NE(harness.runningScene()->getChildByTag(c.promptTag), nullptr);
        EXPECT_EQ(RoleManager::sharedRoleManager()->getCurrentRoleType(), ROLE_LADY);
        EXPECT_EQ(callCount("choose"), 0);
        // The prompt hangs on the running scene and not on the role screen, so taking out the role
        // screen alone would leave it there for the next case.
        harness.runningScene()->removeChildByTag(c.promptTag);
        roles->removeFromParent();
    }
}

TEST_F(RoleDialogTest, TheUnlockPromptBuysAndChoosesTheRole)
{
    setAvailableLevel(31);
    // Exactly the price of the sweet role, so the balance must end at 0. Confirming a role not
    // owned opens the prompt, and its OK button both buys and chooses her.
    setCoins(299999);
    openRoles();
    tapWidget("Button_left");
    tapWidget("Button_confirm");
    EXPECT_EQ(sk::test::filesWrittenBy([&] { tapWidget("Button_ok"); }), 2);
    runClosing();
    EXPECT_TRUE(RoleManager::sharedRoleManager()->getRoleProperty(ROLE_SWEET).isGot);
    EXPECT_EQ(RoleManager::sharedRoleManager()->getCurrentRoleType(), ROLE_SWEET);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(callCount("choose"), 1);
}

TEST_F(RoleDialogTest, TheBackKeyShowsTheOwnerAgainAndCloses)
{
    // The kept pointer holds the dialog alive after it has closed, so that its missing parent can
    // still be checked.
    const auto roles = openRoles();
    harness.backKey();
    runClosing();
    EXPECT_EQ(roles->getParent(), nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(callCount("close"), 1);
    EXPECT_EQ(platformCalls("hideBannerAd"), 1);
    // The dialog takes the key itself, so none may reach the owner.
    EXPECT_EQ(screen->backKeys, 0);
}

} // namespace
