// The settings and pause dialog, the daily login reward and the help screen.
#include "tests/dialogs/DialogFixture.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/ConfigDialogLayer.h"
#include "ui/dialogs/HelpDialogLayer.h"
#include "ui/dialogs/LoginRewardDialogLayer.h"

#include <gmock/gmock.h>

#include <cctype>
#include <string>

namespace {

using testing::EndsWith;

// Checks the settings dialog, the login calendar and the help screen against the profile held by
// the shared GameManager. A tap on a settings radio is checked both in the stored value and in the
// pictures, which show the choice. Sound tests read the recorded audio events and clear them
// between steps, so that a check sees just what the last taps caused. The calendar is judged by
// tints, ticks and pictures, with the grey defined here marking past days.
constexpr sk::Color3B kGrey { 166, 166, 166 };

class SettingsDialogTest : public DialogTest {
protected:
    GameManager& profile() const { return *GameManager::sharedGameManager(); }
    // The callback names are the endings of the button names, so the closing test can derive both
    // "Button_menu" and "menu" from one word.
    sk::RefPtr<ConfigDialogLayer> showConfig()
    {
        auto dialog
            = ConfigDialogLayer::create(screen, callback("menu"), callback("restart"), callback("resume"));
        EXPECT_TRUE(dialog);
        if (dialog) dialog->DoModal();
        return dialog;
    }
    bool selected(const std::string& radio) const { return pictureOf(radio).ends_with("ui/radio_sel.png"); }
    // The order slow, normal, fast matches the stored touch speeds 0, 1 and 2, so a speed can
    // index the table of expected pictures.
    std::vector<bool> speedRadios() const
    {
        return { selected("Button_slow"), selected("Button_normal"), selected("Button_fast") };
    }
    int audioCalls(sk::AudioEvent::Kind kind) const
    {
        const auto& events = harness.audio().events();
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [kind](const sk::AudioEvent& e) { return e.kind == kind; }));
    }
};

TEST_F(SettingsDialogTest, TheRadiosShowTheSettingsAndChangeThem)
{
    const std::vector<std::vector<bool>> shown
        = { { true, false, false }, { false, true, false }, { false, false, true } };
    for (int speed = 0; speed < 3; ++speed) {
        SCOPED_TRACE(speed);
        // Stored before the dialog is built, because the first check is that the dialog opens with
        // the profile's value.
        profile().setTouchSpeed(speed);
        const auto dialog = showConfig();
        EXPECT_EQ(speedRadios(), shown[speed]);
        EXPECT_TRUE(selected("Button_on"));
        EXPECT_FALSE(selected("Button_off"));
        tapWidget("Button_fast");
        EXPECT_EQ(profile().getTouchSpeed(), 2);
        EXPECT_EQ(speedRadios(), shown[2]);
        tapWidget("Button_slow");
        EXPECT_EQ(profile().getTouchSpeed(), 0);
        EXPECT_EQ(speedRadios(), shown[0]);
        EXPECT_NE(dialog->getParent(), nullptr); // the radios leave the dialog open
        dialog->removeFromParent();
    }
}

TEST_F(SettingsDialogTest, SoundOffStopsEverythingAndOnRestartsTheTuneOnlyWhenItWasOff)
{
    showConfig();
    tapWidget("Button_on"); // already on: pictures only
    EXPECT_EQ(audioCalls(sk::AudioEvent::Kind::PlayMusic), 0);

    tapWidget("Button_off");
    EXPECT_FALSE(profile().getSoundEnable());
    EXPECT_TRUE(selected("Button_off"));
    EXPECT_FALSE(selected("Button_on"));
    EXPECT_EQ(audioCalls(sk::AudioEvent::Kind::StopMusic), 1);
    // Effects may be stopped more than once, but the music must be stopped exactly once.
    EXPECT_GE(audioCalls(sk::AudioEvent::Kind::StopAllEffects), 1);

    // The next check wants no effects at all, so clicks recorded while the sound was still on have
    // to go first.
    harness.audio().clearEvents();
    tapWidget("Button_fast");
    EXPECT_THAT(effectsPlayed(), testing::IsEmpty()); // clicks are silent now

    tapWidget("Button_on");
    EXPECT_TRUE(profile().getSoundEnable());
    EXPECT_TRUE(selected("Button_on"));
    EXPECT_EQ(harness.audio().currentMusic(), "music/bg_game.mp3");
    // Looks at the newest event, so starting the looped tune must be the last audio call that the
    // tap makes.
    EXPECT_TRUE(harness.audio().events().back().loop);
}

TEST_F(SettingsDialogTest, TheThreeClosingButtonsCallTheirOwnerCallbacks)
{
    for (const char* name : { "menu", "restart", "resume" }) {
        SCOPED_TRACE(name);
        const std::string button = std::string("Button_") + name;
        const auto dialog = showConfig();
        // The back key neither reaches the screen nor closes this dialog, whose button is still
        // pressed afterwards.
        harness.backKey();
        EXPECT_EQ(screen->backKeys, 0);
        tapWidget(button);
        // Each name comes up once in the loop, so the plain count of 1 is enough here.
        EXPECT_EQ(callCount(name), 1);
        runClosing();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
    const auto dialog = ConfigDialogLayer::create(screen, {}, {}, {});
    dialog->DoModal();
    tapWidget("Button_resume");
    EXPECT_TRUE(harness.logContains("button_confirm_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL"));
}

TEST_F(SettingsDialogTest, TheLoginCalendarGreysPastDaysAndHighlightsToday)
{
    // Day 1 has no past days and day 8 no coming ones. Day 5 has both: days 1 to 4 are grey, 5 is
    // highlighted, and 6 to 8 are neither grey nor ticked.
    for (const int today : { 1, 5, 8 }) {
        SCOPED_TRACE(today);
        const auto dialog = LoginRewardDialogLayer::create(screen, today, {});
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        for (int day = 1; day <= 8; ++day) {
            SCOPED_TRACE(day);
            const std::string tileName = "Image_reward" + std::to_string(day);
            auto* tile = harness.findByName<sk::Widget>(tileName);
            // The tiles use the same names for their children, so the search starts at the tile
            // and not at the whole scene.
            auto* tick = tile->seekWidgetByName("Image_selected");
            EXPECT_EQ(tile->getColor() == kGrey, day < today);
            EXPECT_EQ(tick->getColor() == kGrey, day < today);
            EXPECT_EQ(tile->seekWidgetByName("BitmapLabel_coin")->getColor() == kGrey, day < today);
            // Today has its tick as well, though it is not grey.
            EXPECT_EQ(tick->isVisible(), day <= today);
            EXPECT_EQ(pictureOf(tileName).ends_with("ui/dailyreward_receive.png"), day == today);
        }
        dialog->removeFromParent();
    }
}

TEST_F(SettingsDialogTest, TheLoginCalendarExistsOnlyForDaysOneToEight)
{
    // These are the values next to the valid range and a negative one. create returns null for
    // them, so code that passes a day from elsewhere has to check the result.
    for (const int day : { -1, 0, 9 })
        EXPECT_FALSE(LoginRewardDialogLayer::create(screen, day, {})) << day;
}

TEST_F(SettingsDialogTest, ConfirmingTheLoginRewardLetsTheOwnerPayOnce)
{
    const int before = profile().getCoinCount();
    const int today = 3;
    // The dialog itself pays nothing; the coins come from this callback. Day 3 is worth 1500, so a
    // second call from the second tap would show up as 3000.
    const auto dialog = LoginRewardDialogLayer::create(screen, today,
        [&] { profile().setCoinCount(profile().getCoinCount() + GameManager::getLoginRewardCoins(today)); });
    dialog->DoModal();
    const sk::Vec2 confirm = centreOf("Button_confirm");
    harness.tap(confirm);
    harness.tap(confirm);
    runClosing();
    EXPECT_EQ(profile().getCoinCount(), before + 1500);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(SettingsDialogTest, HelpExplainsEveryPowerUpTheTipsName)
{
    const auto dialog = HelpDialogLayer::create(screen, {});
    ASSERT_TRUE(dialog);
    dialog->DoModal();
    // The failure dialog's tips speak of the magnet, shells, rush and power.
    for (const std::string kind : { "rush", "power", "invincible", "magnet", "shell" }) {
        SCOPED_TRACE(kind);
        const auto* label = harness.findByName<sk::Label>("Label_" + kind);
        ASSERT_NE(label, nullptr);
        std::string name = kind;
        // The kind "magnet" must appear as "Magnet: " at the start of its text. The cast to
        // unsigned char is needed because toupper is undefined for negative values.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // rfind with position 0 matches only at the very start, so a name further on in the text
        // does not count.
        EXPECT_EQ(label->getStringValue().rfind(name + ": ", 0), 0u) << label->getStringValue();
        EXPECT_FALSE(pictureOf("Image_" + kind).empty());
    }
    // The shell is shown as it comes down in a run.
    EXPECT_THAT(pictureOf("Image_shell"), testing::EndsWith("item_barrier/item_barrier.png"));
}

TEST_F(SettingsDialogTest, HelpHidesItsOwnerUntilTheBackKeyOrButtonClosesIt)
{
    profile().setCoinCount(4321);
    for (const bool byKey : { true, false }) {
        SCOPED_TRACE(byKey);
        const int closed = callCount("closed");
        const auto dialog = HelpDialogLayer::create(screen, callback("closed"));
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        // Help hides its owner while it is open, so it has to make the owner visible again when it
        // closes.
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(harness.findByName<sk::BitmapLabel>("BitmapLabel_coinCount")->getStringValue(), "4321");
        if (byKey) {
            harness.backKey();
            harness.backKey(); // during the closing animation: goes to the screen only
            // The first key press was kept by the dialog and closed it. The second reached the
            // screen and did not run the callback again.
            EXPECT_EQ(screen->backKeys, 1);
        } else {
            tapWidget("Button_back");
        }
        // The owner is visible and the callback has run before the closing animation is played.
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(callCount("closed"), closed + 1);
        runClosing();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
    // Totals over both rounds: one call of each kind for every time the help screen is opened and
    // closed.
    EXPECT_EQ(platformCalls("showBannerAd"), 2);
    EXPECT_EQ(platformCalls("hideBannerAd"), 2);
}

} // namespace
