// The pre-game screen: the role upgrade, the pet guide, starting the run of the current level
// and the role screen's choice coming back.
#include "tests/screens_role/RoleScreensFixture.h"

#include "content/LevelManager.h"
#include "content/RoleManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"
#include "persistence/GameManager.h"
#include "tests/support/SaveWrites.h"
#include "ui/dialogs/TipDialogLayer.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/screens/GameConfirmLayer.h"
#include "ui/screens/RoleDialogLayer.h"

#include <gmock/gmock.h>

namespace {

class GameConfirmTest : public RoleScreensTest {
protected:
    // Builds a new screen from the profile as it is now, so tests call it again after changing the
    // profile. The member holds the latest screen, which lets a test look at it while another
    // screen is in front.
    GameConfirmLayer* showConfirm()
    {
        confirm = GameConfirmLayer::create();
        EXPECT_TRUE(confirm);
        harness.show(confirm);
        harness.runFrames(1);
        return confirm;
    }
    // Gives null without failing the test when the block or the name is missing.
    sk::Widget* widgetIn(const std::string& block, const std::string& name) const
    {
        auto* parent = harness.findByName<sk::Widget>(block);
        return parent ? parent->seekWidgetByName(name) : nullptr;
    }

    sk::RefPtr<GameConfirmLayer> confirm;
};

TEST_F(GameConfirmTest, TheRoleUpgradeTakesThePriceOnlyWhenTheCoinsReach)
{
    // The level is the one after the press. It starts at 1, so 2 also stands for a press that went
    // through.
    struct Case {
        int coins;
        int level;
        int coinsLeft;
    };
    // The refused case has to come first. Its level stays 1 and the price stays 200, which the
    // second case needs; once the upgrade is bought, the price label would no longer read 200.
    for (const Case c : { Case { 199, 1, 199 }, Case { 200, 2, 0 } }) {
        SCOPED_TRACE(c.coins);
        setSound(true);
        setCoins(c.coins);
        showConfirm();
        auto* upgrade = harness.findByName("Button_role_upgrade");
        EXPECT_EQ(
            harness.findByName<sk::BitmapLabel>("BitmapLabel_spendRoleupgrade")->getStringValue(), "200");
        // Counts the writes of the tap alone, leaving out those of setting the sound and the
        // coins.
        const int written = sk::test::filesWrittenBy([&] { tapWidget("Button_role_upgrade"); });
        EXPECT_EQ(written, c.level == 2 ? 2 : 0) << "the coins and the level in one save";
        EXPECT_EQ(roleLevel(ROLE_LADY), c.level);
        EXPECT_EQ(coins(), c.coinsLeft);
        EXPECT_EQ(harness.findByName<sk::BitmapLabel>("BitmapLabel_role_level")->getStringValue(),
            "Lv." + std::to_string(c.level));
        const bool upgraded = c.level == 2;
        // The hint finger is a child of the button. It stays after a refused press and goes once
        // the upgrade is bought.
        EXPECT_EQ(upgrade->getChildByTag(GameConfirmLayer::kFingerTag) == nullptr, upgraded);
        EXPECT_EQ(playedLevelupSound(), upgraded);
    }
}

TEST_F(GameConfirmTest, TheHintFingerPointsAtTheUpgradeButtonFromJustLeftOfIt)
{
    showConfirm();
    auto* upgrade = harness.findByName("Button_role_upgrade");
    ASSERT_NE(upgrade, nullptr);
    const sk::Node* finger = upgrade->getChildByTag(GameConfirmLayer::kFingerTag);
    ASSERT_NE(finger, nullptr);
    // Brought into world space, like the tip below, so that the two can be compared.
    const sk::Rect button = upgrade->getParent()->nodeToWorldTransform().apply(upgrade->getBoundingBox());
    // Its tip, wherever the finger is in its bob.
    const sk::Vec2 tip = upgrade->convertToWorldSpace(finger->getPosition());
    EXPECT_LE(tip.x, button.getMinX());
    // The tip may lie up to 40 units left of the button's edge, which leaves room for its
    // movement: with the edge at 500, it may be anywhere from 460 to 500.
    EXPECT_GE(tip.x, button.getMinX() - 40);
    EXPECT_GT(tip.y, button.getMinY());
    EXPECT_LT(tip.y, button.getMaxY());
}

TEST_F(GameConfirmTest, AtTheTopLevelThereIsNoUpgrade)
{
    // 60 is the top level. The button stays in the layout but is disabled, and its price is
    // hidden.
    RoleManager::sharedRoleManager()->setRoleLevel(ROLE_LADY, 60);
    showConfirm();
    EXPECT_FALSE(harness.findByName<sk::Widget>("Button_role_upgrade")->isEnabled());
    EXPECT_FALSE(harness.findByName("BitmapLabel_spendRoleupgrade")->isVisible());
}

TEST_F(GameConfirmTest, TheItemSlotsShowTheirCounts)
{
    // One slot is empty and one is filled. A count of 0 shows "+" on a greyed button, and 12 shows
    // the number itself at a scale of 0.6.
    GameManager::sharedGameManager()->setItemInvincibleCount(0);
    GameManager::sharedGameManager()->setItemBoomCount(12);
    showConfirm();
    const auto* invincible = harness.findByName<sk::BitmapLabel>("BitmapLabel_toolCount_right");
    const auto* boom = harness.findByName<sk::BitmapLabel>("BitmapLabel_toolCount_left");
    EXPECT_EQ(invincible->getStringValue(), "+");
    EXPECT_EQ(widgetIn("Image_tool_block", "Button_right")->getColor(), sk::Color3B(166, 166, 166));
    EXPECT_EQ(boom->getStringValue(), "12");
    EXPECT_FLOAT_EQ(boom->getScale(), 0.6f);
}

TEST_F(GameConfirmTest, ThePetGuideShowsOnceWhenDue)
{
    struct Case {
        const char* what;
        bool gotPetReward;
        int availableLevel;
        bool shown;
    };
    // The due case must stay last, because the steps after the loop go on with the screen and the
    // guide it leaves open.
    const Case cases[] = {
        { "pet reward not taken", false, 2, false },
        { "level 3", true, 3, false },
        { "due", true, 2, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::sharedGameManager()->setGotPetReward(c.gotPetReward);
        setAvailableLevel(c.availableLevel);
        showConfirm();
        EXPECT_EQ(childOfType<TipDialogLayer>(confirm.get()) != nullptr, c.shown);
    }
    harness.runSeconds(0.6f);
    // The tap through the guide marks it as done. The reward and the level still fit when the
    // screen is shown again, so only that flag can keep the guide away.
    harness.tap({ 168, 308 });
    EXPECT_TRUE(GameManager::sharedGameManager()->isGameComfirmGuideDone());
    showConfirm();
    EXPECT_EQ(childOfType<TipDialogLayer>(confirm.get()), nullptr);
}

TEST_F(GameConfirmTest, StartingRunsTheCurrentLevelOrTheEndlessRun)
{
    // Level 48 starts the endless run. The last check holds for both levels, as GameEndlessLayer
    // is a kind of GameLayer and only the cast to the endless type tells them apart.
    for (const int level : { 1, 48 }) {
        SCOPED_TRACE(level);
        LevelManager::sharedLevelManager()->setCurrentLevel(level);
        showConfirm();
        tapWidget("Button_confirm");
        harness.backKey(); // off while the curtain falls
        harness.runSeconds(0.7f);
        // The run is a direct child of the running scene and is found by its tag, so it must have
        // been put in place within the 0.7 seconds.
        sk::Node* run = harness.runningScene()->getChildByTag(GameConfirmLayer::kRunTag);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(dynamic_cast<GameEndlessLayer*>(run) != nullptr, level == 48);
        EXPECT_NE(dynamic_cast<GameLayer*>(run), nullptr);
    }
}

TEST_F(GameConfirmTest, BackGoesToTheMapOfTheAvailableLevel)
{
    // The second map needs the level pack, which no test profile has downloaded. Past the first
    // day, the map offers no login reward.
    GameManager::sharedGameManager()->addLoginCount(1);
    // The two levels lie on either side of thirty, and both must lead to SelectLevelLayer.
    for (const int available : { 5, 31 }) {
        SCOPED_TRACE(available);
        setAvailableLevel(available);
        showConfirm();
        harness.backKey();
        harness.runFrames(1);
        EXPECT_NE(childOfType<SelectLevelLayer>(harness.runningScene()), nullptr);
    }
}

TEST_F(GameConfirmTest, ARoleChosenOnTheRoleScreenFliesHere)
{
    // Owning the princess first makes the confirm button choose her; for a role not owned it
    // brings up a prompt instead. One step to the right of the lady is enough to reach her.
    RoleManager::sharedRoleManager()->setRoleTypeGot(ROLE_PRINCESS);
    showConfirm();
    tapWidget("Button_role");
    sk::Node* roles = harness.runningScene()->getChildByTag(RoleDialogLayer::kDialogTag);
    ASSERT_NE(roles, nullptr);
    EXPECT_FALSE(confirm->isVisible());
    // Both screens have these buttons.
    tapNode(sk::seekWidgetByName(roles, "Button_right"));
    tapNode(sk::seekWidgetByName(roles, "Button_confirm"));
    runClosing();
    EXPECT_EQ(harness.runningScene()->getChildByTag(RoleDialogLayer::kDialogTag), nullptr);
    EXPECT_TRUE(confirm->isVisible());
    // The pre-game screen was not built again, so its new pictures show that the choice reached
    // the screen that was waiting behind.
    EXPECT_THAT(pictureOf("Button_role"), testing::EndsWith("ui/role_head2.png"));
    EXPECT_THAT(pictureOf("Image_name"), testing::EndsWith("text/text_rolename2.png"));
}

TEST_F(GameConfirmTest, EveryPictureAndEffectTheScreensNameIsShipped)
{
    GameManager::sharedGameManager()->setItemBoomCount(3);
    showConfirm();
    tapWidget("Button_role_upgrade"); // too few coins: nothing but the click
    tapWidget("Button_role");
    sk::Node* roles = harness.runningScene()->getChildByTag(RoleDialogLayer::kDialogTag);
    ASSERT_NE(roles, nullptr);
    // Four steps to the right pass through all four roles and end on the first again, so the
    // pictures of each have been asked for.
    for (int i = 0; i < 4; ++i)
        tapNode(sk::seekWidgetByName(roles, "Button_right"));
    harness.runSeconds(2.5f);
    // A file that cannot be found shows up as a line in the log, so the lines are searched for the
    // usual wordings. A line with two of them is listed twice, which does not matter for a list
    // that must be empty.
    std::vector<std::string> missing;
    for (const std::string& line : harness.logLines()) {
        if (line.find("information.plist") != std::string::npos) continue; // not the screens' to ship
        for (const char* sign : { "not found", "cannot", "unknown widget", "refused" })
            if (line.find(sign) != std::string::npos) missing.push_back(line);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
