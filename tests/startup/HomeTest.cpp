// The home screen: its labels, the more-games link for one operator, the customer-service
// line, the music, the start tap, the idle attract film and the back key with its exit dialog.
#include "tests/startup/StartupFixture.h"

#include "content/LevelManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "online/DownloadManager.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"
#include "ui/base/BaseScene.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"
#include "ui/startup/HomeLayer.h"
#include "ui/startup/StoryBeginLayer.h"

namespace {

constexpr const char* kChinaMobile = "China Mobile"; // the translation of "chinamobile"
constexpr int kExitDialogTag = Normal2BtnsDialogLayer::kDialogTag;

class HomeTest : public StartupTest {
protected:
    // The first call in a test launches the game; later calls put a new home screen into the
    // running one, so a loop can call this once per case.
    void showHome(const std::string& mobileOperator = "", bool firstStart = false)
    {
        launchInto([] { return HomeLayer::create(); }, mobileOperator, firstStart);
    }
    std::string labelText(const std::string& name) const
    {
        // A missing label fails the test but gives back an empty string, so the remaining checks
        // still run without touching a null pointer.
        const auto* label = harness.findByName<sk::Label>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->getStringValue() : std::string();
    }
    static std::string text(const char* key) { return GameManager::sharedGameManager()->getString(key); }
    int musicPlays() const
    {
        // Counts looped starts of the home tune alone; the same file played once through, or
        // another tune, adds nothing.
        int plays = 0;
        for (const sk::AudioEvent& event : harness.audio().events())
            plays += event.kind == sk::AudioEvent::Kind::PlayMusic && event.path == HomeLayer::kMusic
                && event.loop;
        return plays;
    }
};

TEST_F(HomeTest, LabelsShowTheVersionAndTheServiceLineAndHideHelpAndAbout)
{
    showHome();
    EXPECT_EQ(labelText("Label_version"), "Version " + PlatformInfo::getVersion());
    EXPECT_FALSE(text("kefudianhua").empty());
    EXPECT_EQ(labelText("Label_kefu"), text("kefudianhua"));
    for (const char* hidden : { "Label_help", "Label_about" })
        EXPECT_FALSE(harness.findByName(hidden)->isVisible()) << hidden;
}

TEST_F(HomeTest, MoreGamesIsOfferedOnlyToTheOperatorsPlayers)
{
    struct Case {
        const char* mobileOperator;
        bool offered;
    };
    // The operator is set before each home screen is built, so every case needs a new screen and
    // not just a new operator.
    for (const Case c : { Case { "", false }, Case { "T-Mobile", false }, Case { kChinaMobile, true } }) {
        SCOPED_TRACE(c.mobileOperator);
        showHome(c.mobileOperator);
        auto* moregame = harness.findByName<sk::Widget>("Label_moregame");
        ASSERT_NE(moregame, nullptr);
        EXPECT_EQ(moregame->isEnabled(), c.offered);
        // The tap is made in the disabled cases too: there it must reach the platform zero times.
        harness.tap(centreOf("Label_moregame"));
        EXPECT_EQ(platformCalls("moregame"), c.offered ? 1 : 0);
        // The noted calls pile up over the whole test, so they are dropped here to let each case
        // count from zero in whatever order the cases stand.
        javaCalls.clear();
    }
}

TEST_F(HomeTest, TheServiceLineShowsTheCreditOnlyFromTheTenthTap)
{
    showHome();
    const std::string line = labelText("Label_kefu");
    // The loop runs past the credit tap: with a credit tap of 10, taps 1 to 9 must leave the text
    // alone and taps 10 to 12 must each find it changed.
    for (int tap = 1; tap <= 12; ++tap) {
        tapWidget("Label_kefu");
        if (tap < HomeLayer::kCreditTap)
            EXPECT_EQ(labelText("Label_kefu"), line) << tap;
        else
            EXPECT_NE(labelText("Label_kefu"), line) << tap;
    }
    EXPECT_NE(screenOf<HomeLayer>(), nullptr) << "a tap on the line is not a start";
}

struct Rhythm {
    const char* name;
    int holdFrames; // finger down
    int gapFrames; // finger up, before the next tap
};

// Runs the credit test once per pace; GetParam() hands the test its Rhythm.
class KefuRhythmTest : public HomeTest, public testing::WithParamInterface<Rhythm> { };

// A person taps far slower than one tap a frame: ten taps can take longer than the
// idle time, and each tap on the line is not idling.
TEST_P(KefuRhythmTest, TheTenthTapShowsTheCreditAtAPersonsPace)
{
    const Rhythm& r = GetParam();
    showHome();
    const std::string line = labelText("Label_kefu");
    const sk::Vec2 at = centreOf("Label_kefu");
    for (int tap = 1; tap <= HomeLayer::kCreditTap; ++tap) {
        harness.touchDown(at);
        harness.runFrames(r.holdFrames);
        harness.touchUp(at);
        // Checked after every release, so a film that cuts in halfway is reported with the number
        // of the tap it followed.
        ASSERT_NE(screenOf<HomeLayer>(), nullptr) << "tap " << tap;
        // No gap follows the last tap, so the idle time measured below starts at its release.
        if (tap < HomeLayer::kCreditTap) harness.runFrames(r.gapFrames);
    }
    EXPECT_NE(labelText("Label_kefu"), line);
    // The attract film waits for 8 s without a tap.
    harness.runSeconds(HomeLayer::kIdleSeconds - 0.2f);
    // 7.8 s after the last release the home screen must still be there; 0.4 s later, at 8.2 s, the
    // film must have replaced it. The taps therefore put the film off but do not switch it off.
    EXPECT_NE(screenOf<HomeLayer>(), nullptr);
    harness.runSeconds(0.4f);
    EXPECT_NE(screenOf<StoryBeginLayer>(), nullptr);
}

// At 60 frames a second, ten taps with nine gaps take 10 * 4 + 9 * 8 = 112 frames (under 2 s) when
// quick, 546 frames (9.1 s) at one a second and 1100 frames (over 18 s) when slow. The last two
// outlast the 8 s idle time, so they pass only if each tap restarts it.
INSTANTIATE_TEST_SUITE_P(Paces, KefuRhythmTest,
    testing::Values(Rhythm { "quick", 4, 8 }, Rhythm { "one_a_second", 6, 54 }, Rhythm { "slow", 20, 100 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, TheTuneLoopsOnlyWithSoundOn)
{
    // Launched by hand because the sound setting is written before showHome(), which would
    // otherwise do the launch.
    launch();
    for (const bool sound : { true, false }) {
        SCOPED_TRACE(sound);
        setSound(sound);
        // Music and events left by the launch or by the case before are cleared, so the count
        // covers the new home screen alone.
        harness.audio().stopBackgroundMusic();
        harness.audio().clearEvents();
        showHome();
        EXPECT_EQ(musicPlays(), sound ? 1 : 0);
    }
}

TEST_F(HomeTest, TheFirstStartTapClearsTheFlagAndPlaysTheOpeningStory)
{
    showHome("", true);
    setSound(true);
    harness.tap({ 320, 600 });
    const StoryBeginLayer* story = screenOf<StoryBeginLayer>();
    ASSERT_NE(story, nullptr);
    // The same layer serves as opening story and as attract film; this flag tells them apart, and
    // the idle test expects it to be true.
    EXPECT_FALSE(story->isFromHome());
    EXPECT_FALSE(dynamic_cast<BaseScene*>(harness.runningScene())->hasLightBars());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string> { "music/click.mp3" });
    // Saved at once: a new profile read from the store agrees.
    GameManager::sharedGameManager()->purgeGameManager();
    EXPECT_FALSE(GameManager::sharedGameManager()->getIsFirstLogin());
}

TEST_F(HomeTest, ALaterStartOpensTheMapOfTheAvailableLevel)
{
    struct Case {
        int available;
        bool downloaded;
        bool secondMap;
    };
    // The second map needs both a level above 30 and the pack: 30 with the pack and 31 without it
    // stay on the first map, while 31 with the pack moves on.
    for (const Case c : { Case { 12, true, false }, Case { 30, true, false }, Case { 31, false, false },
             Case { 31, true, true }, Case { 42, true, true } }) {
        SCOPED_TRACE(testing::Message() << "available " << c.available << (c.downloaded ? ", pack" : ""));
        showHome();
        if (c.downloaded) installLevelPack();
        // Set in both directions because the flag outlives a case: the 31 without the pack comes
        // after two cases that left it true.
        DownloadManager::sharedDownloadManager()->setDownloaded(c.downloaded);
        // The level and the flag change after the home screen is up, so the map has to be chosen
        // at the tap and not when the screen was built.
        LevelManager::sharedLevelManager()->setAvailableLevel(c.available);
        harness.tap({ 320, 600 });
        EXPECT_EQ(screenOf<SelectLevelLayer2>() != nullptr, c.secondMap);
        EXPECT_EQ(screenOf<SelectLevelLayer>() != nullptr, !c.secondMap);
        EXPECT_TRUE(dynamic_cast<BaseScene*>(harness.runningScene())->hasLightBars());
        EXPECT_FALSE(GameManager::sharedGameManager()->getIsFirstLogin());
    }
}

TEST_F(HomeTest, IdlingForEightSecondsPlaysTheAttractFilmExceptOnTheFirstStart)
{
    for (const bool firstStart : { false, true }) {
        SCOPED_TRACE(firstStart ? "first start" : "later start");
        showHome("", firstStart);
        // The two waits bracket the 8 s limit: still the home screen at 7.9 s, the film at 8.1 s.
        harness.runSeconds(HomeLayer::kIdleSeconds - 0.1f);
        EXPECT_NE(screenOf<HomeLayer>(), nullptr);
        harness.runSeconds(0.2f);
        const StoryBeginLayer* story = screenOf<StoryBeginLayer>();
        // On a first start the home screen stays, so no story layer is found and the checks below
        // are skipped.
        EXPECT_EQ(story != nullptr, !firstStart);
        if (story) {
            EXPECT_TRUE(story->isFromHome());
            EXPECT_FALSE(dynamic_cast<BaseScene*>(harness.runningScene())->hasLightBars());
        }
    }
}

struct Return {
    const char* name;
    int filmFrames; // of the attract film before the finger goes down on it
    int holdFrames; // finger down on the film, then up on the home screen
};

// Runs the return test once per Rhythms entry, each with its own film time and hold time.
class FilmReturnTest : public HomeTest, public testing::WithParamInterface<Return> { };

// Back from the attract film, the home screen takes the very next tap: nothing of the
// touch that left the film holds on to the finger.
TEST_P(FilmReturnTest, TheHomeScreenTakesTheNextTap)
{
    const Return& r = GetParam();
    showHome();
    // Just past the idle limit, so the film has only begun when filmFrames starts to count.
    harness.runSeconds(HomeLayer::kIdleSeconds + 0.1f);
    ASSERT_NE(screenOf<StoryBeginLayer>(), nullptr);
    harness.runFrames(r.filmFrames);
    harness.touchDown({ 320, 600 });
    harness.runFrames(r.holdFrames);
    harness.touchUp({ 320, 600 });
    // The home screen must be back by the time the finger is up, whether it was held for 1 frame
    // or for 30.
    ASSERT_NE(screenOf<HomeLayer>(), nullptr);
    // A short pause separates the touch that left the film from the tap under test, so the two
    // cannot count as one touch.
    harness.runFrames(20);
    harness.tap({ 320, 600 });
    EXPECT_EQ(screenOf<HomeLayer>(), nullptr) << "the tap opened the map";
}

// Crosses a film that has just begun with one 120 frames in, and a brief touch with a held one.
INSTANTIATE_TEST_SUITE_P(Rhythms, FilmReturnTest,
    testing::Values(Return { "at_once_quick", 0, 1 }, Return { "at_once_held", 0, 20 },
        Return { "later_quick", 120, 2 }, Return { "later_held", 120, 30 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, TheBackKeyOfTheOperatorsPlayersAsksThePlatform)
{
    showHome(kChinaMobile);
    harness.backKey();
    EXPECT_EQ(platformCalls("exitGame"), 1);
    // The platform's own exit takes the place of the game's dialog, so the two must not both
    // appear.
    EXPECT_EQ(harness.findByTag(kExitDialogTag), nullptr);
}

TEST_F(HomeTest, TheExitDialogHoldsTheIdleFilmAndCancelRearmsIt)
{
    showHome();
    // Five idle seconds are used up before the dialog opens, which lets the checks after the
    // cancel tell a restarted countdown from a resumed one.
    harness.runSeconds(5);
    harness.backKey();
    ASSERT_NE(harness.findByTag(kExitDialogTag), nullptr);
    EXPECT_EQ(platformCalls("exitGame"), 0);
    EXPECT_EQ(harness.findByName<sk::BitmapLabel>("BitmapLabel_content1")->getStringValue(),
        text("exitDialogContent"));
    // 10 s more make 15 s without a start tap, well past the limit, so only a halted countdown
    // keeps the film away.
    harness.runSeconds(HomeLayer::kIdleSeconds + 2);
    EXPECT_NE(screenOf<HomeLayer>(), nullptr) << "the idle film waits while the dialog is open";

    tapWidget("Button_cancel");
    // 7.5 s after the cancel there is no film, and at 8.5 s there is. A countdown resumed from the
    // earlier 5 s would have started it after 3 s.
    harness.runSeconds(HomeLayer::kIdleSeconds - 0.5f);
    EXPECT_NE(screenOf<HomeLayer>(), nullptr);
    harness.runSeconds(1);
    EXPECT_NE(screenOf<StoryBeginLayer>(), nullptr);
}

TEST_F(HomeTest, ConfirmingTheExitDialogEndsTheGame)
{
    showHome();
    harness.backKey();
    tapWidget("Button_ok");
    harness.runFrames(1);
    EXPECT_TRUE(harness.director().isEnded());
}

} // namespace
