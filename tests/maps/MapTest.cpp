// The first map driven as a player would: level buttons from saved progress, choosing levels,
// the one-off rewards, the bonus gates, the end button, the daily login reward, the first guide
// and the buttons to the other screens.
#include "tests/maps/MapFixture.h"

#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/BitmapLabel.h"
#include "online/DownloadManager.h"
#include "online/RedemptionCodeDialogLayer.h"
#include "online/RedemptionCodeManager.h"
#include "persistence/GameManager.h"
#include "tests/support/SaveWrites.h"
#include "ui/dialogs/HelpDialogLayer.h"
#include "ui/dialogs/LoginRewardDialogLayer.h"
#include "ui/dialogs/TipDialogLayer.h"
#include "ui/maps/MapEffects.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/screens/AchievementDialogLayer.h"
#include "ui/screens/GameConfirmLayer.h"
#include "ui/screens/PetStoreDialogLayer.h"
#include "ui/screens/RoleDialogLayer.h"
#include "ui/startup/HomeLayer.h"

namespace {

// The level manager is shared, so a level chosen on one map is still set when the next map opens.
// Tests that loop over cases therefore set it back to 1 before they read it here.
int currentLevel()
{
    return LevelManager::sharedLevelManager()->getCurrentLevel();
}

// Stars saved so that the total is `total`: three a level from level 1, the rest on the next.
std::map<int, int> starsTotalling(int total)
{
    std::map<int, int> stars;
    // A total of 20 gives three stars to levels 1 to 6 and two to level 7, then the count falls to
    // -1 and the loop ends. A total of 45 fills levels 1 to 15 exactly, and 0 leaves the map
    // empty.
    for (int level = 1; total > 0; ++level, total -= 3)
        stars[level] = std::min(total, 3);
    return stars;
}

// A profile whose daily reward is not due: the second day, launched just now.
void skipLoginReward()
{
    // On a new profile the reward dialog comes up about half a second after the map opens, within
    // the time openFirstMap runs, and its button would stand among those the tests look for. Call
    // this before opening the map.
    profile().addLoginCount(1);
}

// Fixture for the tests below. A test sets up the profile first, through skipLoginReward and
// setProgress, then opens the map, taps, and reads the profile, the level manager and the running
// scene.
class FirstMapTest : public MapTest {
protected:
    // The pack is installed, so no map offers its download here.
    FirstMapTest() { DownloadManager::sharedDownloadManager()->setDownloaded(true); }

    SelectLevelLayer* openFirstMap()
    {
        SelectLevelLayer* map = open<SelectLevelLayer>();
        // The daily reward is absent after 0.3 seconds and present after 0.6, so by now a dialog
        // that is due on entry is already showing and a missing one really is missing.
        harness.runSeconds(0.6f); // past the entry dialogs' delay
        return map;
    }
    // Null both when no widget has that name and when the widget is not a button, so callers
    // assert on the result before using it.
    sk::Button* mapButton(const std::string& name) const
    {
        return dynamic_cast<sk::Button*>(mapWidget(name));
    }
    // A missing button also reads as having no finger. A false answer therefore does not show that
    // the button exists, and tests that expect false go on to tap it by name.
    bool hasFinger(const std::string& name) const
    {
        const sk::Widget* button = mapWidget(name);
        return button && button->getChildByTag(MapEffects::kFingerTag);
    }
    // Expected texts are looked up by key in the profile, as it would give them to the game, so
    // the tests do not repeat the wording.
    std::string tr(const char* key) const { return profile().getString(key); }
    // Counts the click sounds played since the events were last cleared. Tests clear them after
    // the map has opened, so that only their own taps are counted.
    int clicks() const
    {
        int n = 0;
        for (const sk::AudioEvent& event : harness.audio().events())
            n += event.kind == sk::AudioEvent::Kind::PlayEffect && event.path == "music/click.mp3";
        return n;
    }
};

// The picture follows the saved stars: three give the unlock face, one or two the lock face, none
// the closed one. Levels 24 and 30 follow the same rule with boss pictures.
TEST_F(FirstMapTest, LevelButtonsShowSavedStars)
{
    skipLoginReward();
    // Level 31 lies one past this map's last level. Level 5 is left without stars on purpose, and
    // level 7 gets a count outside the range of one to three.
    setProgress(31, { { 1, 3 }, { 2, 1 }, { 24, 2 }, { 30, 3 }, { 7, 4 } });
    openFirstMap();

    struct Case {
        int level;
        const char* face;
        bool starsShown;
        int lit; // star images showing "ui/star_small.png"
    };
    const Case cases[] = {
        { 1, "ui/level_unlock.png", true, 3 }, { 2, "ui/level_lock.png", true, 1 },
        { 24, "ui/boss_lock.png", true, 2 }, { 30, "ui/boss_unlock.png", true, 3 },
        { 5, "ui/level_closed.png", false, 0 },
        { 7, "ui/level_closed.png", false, 0 }, // more than three stars is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        sk::Button* button = mapButton("Button_level_" + std::to_string(c.level));
        ASSERT_NE(button, nullptr);
        // The tag carries the level number.
        EXPECT_EQ(button->getTag(), c.level);
        EXPECT_EQ(pictureOf(button), c.face);
        int lit = 0;
        for (int n = 1; n <= 3; ++n) {
            sk::Widget* star = button->seekWidgetByName("Image_star" + std::to_string(n));
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->isVisible(), c.starsShown);
            // A match adds one. The picture is compared for hidden stars too, so a closed level
            // must have no lit star even behind the scenes.
            lit += pictureOf(star) == "ui/star_small.png";
        }
        EXPECT_EQ(lit, c.lit);
    }
    // Beyond the first map: no marker, and the map shows level 30.
    for (const char* mark : { "Image_pointer", "Image_shine" })
        EXPECT_FALSE(mapWidget(mark)->isEnabled()) << mark;
    const sk::Widget* level30 = mapWidget("Button_level_30");
    // The button's position is relative to its parent, so the parent converts it. The result shows
    // where the scrolled map has put the button on the screen.
    const sk::Vec2 onScreen = level30->getParent()->convertToWorldSpace(level30->getPosition());
    EXPECT_GT(onScreen.y, 0);
    EXPECT_LT(onScreen.y, 960);
}

// Progress 5 makes levels 1 to 5 playable. The cases take a finished level, the newest one, the
// first one beyond it and the last on the map.
TEST_F(FirstMapTest, ChoosingAPlayableLevelOpensThePreGameScreen)
{
    skipLoginReward();
    setProgress(5, { { 1, 3 }, { 2, 3 }, { 3, 2 }, { 4, 1 } });
    struct Case {
        int tapped;
        bool opens;
    };
    for (const Case c : { Case { 3, true }, Case { 5, true }, Case { 6, false }, Case { 30, false } }) {
        SCOPED_TRACE(c.tapped);
        // A refused tap must leave the level as it was. Without this reset, the 5 chosen by the
        // second case would still be set when the third expects 1.
        LevelManager::sharedLevelManager()->setCurrentLevel(1);
        openFirstMap();
        const sk::Widget* pointer = mapWidget("Image_pointer");
        EXPECT_TRUE(pointer->isEnabled());
        EXPECT_EQ(pointer->getPositionX(), mapWidget("Button_level_5")->getPositionX());
        // The newest level has no stars yet but shows the lock face. In the test above, level 5
        // also has no stars but is not the newest, and there it shows the closed face.
        EXPECT_EQ(pictureOf(mapWidget("Button_level_5")), "ui/level_lock.png");
        tapMapWidget("Button_level_" + std::to_string(c.tapped));
        EXPECT_EQ(currentLevel(), c.opens ? c.tapped : 1);
        EXPECT_EQ(findNode<GameConfirmLayer>() != nullptr, c.opens);
        // The pre-game screen takes the map's place, so after each tap one of the two is there and
        // the other is not.
        EXPECT_EQ(runningMap() != nullptr, !c.opens);
    }
}

// The back key and the back button must lead to the same screen. Each is tried on a newly opened
// map, because leaving by the first way ends that map.
TEST_F(FirstMapTest, BackGoesHome)
{
    skipLoginReward();
    openFirstMap();
    harness.backKey();
    EXPECT_NE(findNode<HomeLayer>(), nullptr);
    openFirstMap();
    tapWidget("Button_back");
    EXPECT_NE(findNode<HomeLayer>(), nullptr);
}

TEST_F(FirstMapTest, TheBarOpensTheRolePetAndAchievementScreens)
{
    skipLoginReward();
    profile().setPetStoreGuideDone(true);
    struct Case {
        const char* button;
        // findNode takes the layer type as a template argument, which a table cannot hold as data,
        // so each row brings its own check.
        std::function<bool()> shown;
    };
    const Case cases[] = {
        { "Button_role", [this] { return findNode<RoleDialogLayer>() != nullptr; } },
        { "Button_pet", [this] { return findNode<PetStoreDialogLayer>() != nullptr; } },
        { "Button_share", [this] { return findNode<AchievementDialogLayer>() != nullptr; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openFirstMap();
        // Searched for under Image_mapbg because the name Button_pet is also used, through
        // mapWidget, for the pet reward on the map. The bar's button opens the store instead.
        tapWidget(widget("Image_mapbg")->seekWidgetByName(c.button));
        EXPECT_TRUE(c.shown());
    }
}

TEST_F(FirstMapTest, AFreshMapShowsNoFingerAndTheMarkerOnLevelOne)
{
    skipLoginReward();
    openFirstMap();
    EXPECT_EQ(harness.findByTag(MapEffects::kFingerTag), nullptr);
    const sk::Vec2 pointer = mapWidget("Image_pointer")->getPosition();
    const sk::Vec2 level1 = mapWidget("Button_level_1")->getPosition();
    EXPECT_EQ(pointer.x, level1.x);
    // Only y gets a tolerance, since the marker is already moving up and down after the 0.6
    // seconds run on opening.
    EXPECT_NEAR(pointer.y, level1.y, 10); // it bobs above the button
    harness.audio().clearEvents();
    tapMapWidget("Button_level_2");
    EXPECT_EQ(currentLevel(), 1);
    // The tap on the level still out of reach is heard, but it changes no level and brings up no
    // text.
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(dialogText(), "");
}

// For each reward the finger marks it as ready, the tap offers it and confirming pays it. The
// button must then stay off, both on this map and on one opened after the profile is loaded again.
TEST_F(FirstMapTest, ReadyRewardsPayOnceAndStaySaved)
{
    struct Case {
        const char* button;
        // Levels available when the reward is ready. The test after this one uses one less for
        // three of these buttons, such as 9 against 10 for Button_coin_1, so together they pin the
        // exact threshold.
        int available;
        const char* offerKey;
        int coins;
        int invincibles;
        int booms;
        std::function<bool()> saved;
    };
    const Case cases[] = {
        { "Button_coin_1", 10, "getCoinReward1Content", 10000, 0, 0,
            [] { return profile().isGotCoinReward(1); } },
        { "Button_coin_6", 28, "getCoinReward6Content", 60000, 0, 0,
            [] { return profile().isGotCoinReward(6); } },
        { "Button_kuangbao", 3, "getKuangbaoRewardContent", 0, 0, 3,
            [] { return profile().isGotKuangbaoReward(); } },
        { "Button_invincible_1", 7, "getInvinciblesRewardContent", 0, 3, 0,
            [] { return profile().isGotInvincibleReward(1); } },
        { "Button_invincible_5", 23, "getInvinciblesRewardContent", 0, 3, 0,
            [] { return profile().isGotInvincibleReward(5); } },
    };
    skipLoginReward();
    // While this guide is not done, a map at progress 2 opens with a tip dialog. Marking it done
    // keeps the tip away from the taps below.
    profile().setSelectLevelGuideDone(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        setProgress(c.available);
        openFirstMap();
        EXPECT_TRUE(hasFinger(c.button));
        // The cases share one profile, so gains are measured from the balance before the tap:
        // Button_coin_6 takes the coins from the 10000 left by the first case to 70000.
        const int coins = profile().getCoinCount();
        const int invincibles = profile().getItemInvincibleCount();
        const int booms = profile().getItemBoomCount();
        tapMapWidget(c.button);
        EXPECT_EQ(dialogText(), tr(c.offerKey));
        // Two written files count as one save here. Saving the gift and its mark separately would
        // raise the number, and stopping between the two could leave a paid reward still on offer.
        EXPECT_EQ(sk::test::filesWrittenBy([&] { confirmDialog(); }), 2)
            << "what it gives and its taken mark in one save";
        EXPECT_EQ(profile().getCoinCount(), coins + c.coins);
        EXPECT_EQ(profile().getItemInvincibleCount(), invincibles + c.invincibles);
        EXPECT_EQ(profile().getItemBoomCount(), booms + c.booms);
        EXPECT_FALSE(mapWidget(c.button)->isEnabled());

        // From the save store again: still taken, so the button stays off.
        profile().purgeGameManager();
        EXPECT_TRUE(c.saved());
        openFirstMap();
        EXPECT_FALSE(mapWidget(c.button)->isEnabled());
    }
}

// A reward that is not ready has no finger and answers a tap with a text. Confirming it pays
// nothing and leaves the button on, so it can be tapped again once the level is reached.
TEST_F(FirstMapTest, RewardsNotYetReadyOnlyExplain)
{
    struct Case {
        const char* button;
        int available;
        const char* key;
    };
    const Case cases[] = {
        { "Button_coin_1", 9, "notGetCoinRewardContent1" },
        { "Button_kuangbao", 2, "notGetKuangbaoRewardContent1" },
        { "Button_invincible_5", 22, "notGetInvinciblesRewardContent1" },
        { "Button_pet", 1, "notGetPetRewardContent1" },
    };
    skipLoginReward();
    // Needed above all for the Button_kuangbao case, whose progress of 2 is the one at which the
    // guide's tip shows.
    profile().setSelectLevelGuideDone(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        setProgress(c.available);
        openFirstMap();
        EXPECT_FALSE(hasFinger(c.button));
        tapMapWidget(c.button);
        EXPECT_EQ(dialogText(), tr(c.key));
        confirmDialog();
        EXPECT_EQ(profile().getCoinCount(), 0);
        EXPECT_TRUE(mapWidget(c.button)->isEnabled());
    }
    // Checked once after the loop, because nothing in it may have paid anything.
    EXPECT_EQ(profile().getItemBoomCount(), 0);
    EXPECT_EQ(profile().getItemInvincibleCount(), 0);
}

// The gates need 21, 33 and 45 stars and lead to levels 43, 44 and 45. Each is shared by a bonus
// button and an invincible button, and the second asks before it lets the player in.
TEST_F(FirstMapTest, BonusGatesOpenByTotalStars)
{
    struct Case {
        int stars;
        const char* tapped;
        const char* gate; // the bonus button of the tapped button's gate
        const char* label; // the gate's star count while closed, "" once open
        int entered; // the current level afterwards; 0 when more stars are needed
        bool asks; // the invincible button asks before entering
    };
    // The rows sit on both sides of each threshold: 20 and 21, 32 and 33, 44 and 45.
    const Case cases[] = {
        { 20, "Button_bonus_1", "Button_bonus_1", "20/21", 0, false },
        { 21, "Button_bonus_1", "Button_bonus_1", "", 43, false },
        { 20, "Button_invincible_2", "Button_bonus_1", "20/21", 0, false },
        { 21, "Button_invincible_2", "Button_bonus_1", "", 43, true },
        { 32, "Button_bonus_2", "Button_bonus_2", "32/33", 0, false },
        { 33, "Button_invincible_3", "Button_bonus_2", "", 44, true },
        { 44, "Button_invincible_4", "Button_bonus_3", "44/45", 0, false },
        { 45, "Button_bonus_3", "Button_bonus_3", "", 45, false },
    };
    skipLoginReward();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tapped << " " << c.stars);
        // Every case starts from no stars, so its total does not depend on which cases ran before
        // it.
        for (int level = 1; level <= 30; ++level)
            profile().setLevelStarCount(level, 0);
        // Progress stays at 20 in all cases, so only the stars can make a gate open or stay shut.
        setProgress(20, starsTotalling(c.stars));
        LevelManager::sharedLevelManager()->setCurrentLevel(1);
        openFirstMap();
        EXPECT_EQ(static_cast<sk::BitmapLabel*>(widget("BitmapLabel_starCount"))->getStringValue(),
            std::to_string(c.stars));
        // The lock and the count hang on the bonus button, even when the case taps the invincible
        // button beside it.
        sk::Widget* gate = mapWidget(c.gate);
        const bool open = std::string(c.label).empty();
        EXPECT_EQ(gate->seekWidgetByName("Image_lockstar")->isVisible(), !open);
        EXPECT_EQ(gate->seekWidgetByName("BitmapLabel_lockstarCount")->isVisible(), !open);
        EXPECT_EQ(pictureOf(gate), open ? "ui/level_bonus.png" : "ui/bonus_lock.png");
        if (!open) {
            const auto* count
                = static_cast<sk::BitmapLabel*>(gate->seekWidgetByName("BitmapLabel_lockstarCount"));
            EXPECT_EQ(count->getStringValue(), c.label);
        }

        tapMapWidget(c.tapped);
        // There are three ways on: too few stars gives a refusal, an invincible button asks first,
        // and an open bonus button enters at once with no dialog to confirm.
        if (!c.entered) {
            EXPECT_EQ(dialogText(), tr("needMoreStarContent"));
            confirmDialog();
        } else if (c.asks) {
            EXPECT_EQ(dialogText(), tr("toGetInvinciblesRewardContent1"));
            // The question alone must not choose the level. That happens on confirming.
            EXPECT_EQ(currentLevel(), 1);
            confirmDialog();
        }
        EXPECT_EQ(currentLevel(), c.entered ? c.entered : 1);
        EXPECT_EQ(findNode<GameConfirmLayer>() != nullptr, c.entered != 0);
    }
}

// One level short, the button only explains. At 25 it sets level 48, which lies outside the map's
// own 30, and opens the pre-game screen.
TEST_F(FirstMapTest, TheEndButtonOpensTheEndlessRunFromLevel25)
{
    skipLoginReward();
    setProgress(24);
    openFirstMap();
    tapMapWidget("Button_end");
    EXPECT_EQ(dialogText(), tr("notEndContent1"));
    confirmDialog();
    EXPECT_EQ(currentLevel(), 1);

    setProgress(25);
    openFirstMap();
    tapMapWidget("Button_end");
    EXPECT_EQ(currentLevel(), 48);
    EXPECT_NE(findNode<GameConfirmLayer>(), nullptr);
}

TEST_F(FirstMapTest, TheDailyLoginRewardIsOfferedOnceAndPaid)
{
    // Opened directly, because openFirstMap would run past the moment before the dialog that is
    // checked next.
    open<SelectLevelLayer>();
    harness.runSeconds(0.3f);
    EXPECT_EQ(harness.findByName("Button_confirm"), nullptr) << "shown after half a second";
    harness.runSeconds(0.3f);
    ASSERT_NE(harness.findByName("Button_confirm"), nullptr);
    tapWidget("Button_confirm");
    harness.runSeconds(0.5f);
    EXPECT_EQ(profile().getCoinCount(), 500);
    // The count of 2 marks today's reward as taken. The map opened next on the same day must
    // neither offer it again nor add to the 500 coins.
    EXPECT_EQ(profile().getLoginCount(), 2);

    openFirstMap();
    EXPECT_EQ(harness.findByName("Button_confirm"), nullptr);
    EXPECT_EQ(profile().getCoinCount(), 500);
}

TEST_F(FirstMapTest, NoLoginRewardAfterTheEighthDay)
{
    // Adding one makes the second day, as in skipLoginReward, so adding eight makes the ninth.
    profile().addLoginCount(8);
    openFirstMap();
    EXPECT_EQ(harness.findByName("Button_confirm"), nullptr);
}

// Progress 2 makes the pet reward ready, one level above the refusal tested earlier. The guide
// points to it and must not return on the next map.
TEST_F(FirstMapTest, TheFirstGuideLeadsToThePetRewardOnce)
{
    skipLoginReward();
    setProgress(2);
    openFirstMap();
    ASSERT_NE(findNode<TipDialogLayer>(), nullptr);
    EXPECT_TRUE(hasFinger("Button_pet"));

    // A fixed point on the screen, so it does not follow the layout if that changes. This single
    // tap has to close the tip and open the pet offer.
    harness.tap({ 407, 254 });
    EXPECT_EQ(findNode<TipDialogLayer>(), nullptr);
    EXPECT_EQ(dialogText(), tr("getPetRewardContent"));
    confirmDialog();
    // The one confirmation gives the pet, marks the reward as taken and ends the guide.
    EXPECT_TRUE(PetManager::sharedPetManager()->isPetTypeGot(PET_LIGHT));
    EXPECT_TRUE(profile().isGotPetReward());
    EXPECT_TRUE(profile().isSelectLevelGuideDone());
    EXPECT_FALSE(mapWidget("Button_pet")->isEnabled());
    EXPECT_EQ(platformCalls("unlockElfAchievements"), 1);

    openFirstMap();
    EXPECT_EQ(findNode<TipDialogLayer>(), nullptr);
}

TEST_F(FirstMapTest, TheBarOpensHelpServiceAndRedemption)
{
    skipLoginReward();
    openFirstMap();
    harness.audio().clearEvents();
    tapWidget("Button_kefu");
    EXPECT_EQ(platformCalls("showKefuDialog"), 1);
    tapWidget("Button_duihuanma");
    RedemptionCodeDialogLayer* code = findNode<RedemptionCodeDialogLayer>();
    ASSERT_NE(code, nullptr);
    // Taken away directly, so that the dialog is not in the way of the next tap.
    code->removeFromParent();
    tapWidget(widget("Image_mapbg")->seekWidgetByName("Button_help"));
    EXPECT_NE(findNode<HelpDialogLayer>(), nullptr);
    // One click for each of the three taps, including the one answered by the platform rather than
    // by a layer of the game.
    EXPECT_EQ(clicks(), 3);
}

TEST_F(FirstMapTest, ACoinChangeShowsWithinASecondWithBursts)
{
    skipLoginReward();
    openFirstMap();
    auto* label = static_cast<sk::BitmapLabel*>(widget("BitmapLabel_coinCount"));
    EXPECT_EQ(label->getStringValue(), "0");
    // Counts the particle systems placed directly in the map's touch group.
    const auto bursts = [&] {
        int n = 0;
        for (const sk::RefPtr<sk::Node>& child : runningMap()->getTouchGroup()->getChildren())
            n += dynamic_cast<sk::ParticleSystem*>(child.get()) != nullptr;
        return n;
    };
    // More than a second without a change must bring no burst, so the ones counted later come from
    // the new balance and not from a timer.
    harness.runSeconds(1.1f);
    EXPECT_EQ(bursts(), 0);
    profile().setCoinCount(1234);
    EXPECT_TRUE(harness.runUntil([&] { return label->getStringValue() == "1234"; }, 61));
    // Counted as soon as the label has changed, without running further, so the bursts must start
    // together with the new number.
    EXPECT_EQ(bursts(), 3);
}

} // namespace
