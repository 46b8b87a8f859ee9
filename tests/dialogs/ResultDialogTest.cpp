// The pass and failure dialogs: the run's figures, the stars flying in, the share bonus, the
// owner callbacks with their log lines, and the platform calls each dialog makes.
#include "tests/dialogs/DialogFixture.h"

#include "engine/ui/BitmapLabel.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/FailureDialogLayer.h"
#include "ui/dialogs/PassLevelDialogLayer.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::EndsWith;

// Opens the pass and failure dialogs with fixed figures and checks their labels, pictures,
// callbacks, log lines and platform calls. Much of the pass dialog happens over time, so the tests
// move the harness clock and look again: stars light one by one, and a reported share shows up
// about a second later. The share bonus goes two ways: shareSuccess pays the profile at once,
// while the dialog adds it to the run's coins on its label. The profile and the callback counters
// outlast a single dialog, so tests note their values first and compare differences.
class ResultDialogTest : public DialogTest {
protected:
    // Tests rely on these figures, for example 147 coins plus the bonus of 1000 giving "1147". No
    // frame is run here, so the star times count from the opening, and a caller that needs button
    // positions runs a frame itself.
    sk::RefPtr<PassLevelDialogLayer> showPass(int stars, DialogCallback restart, DialogCallback next)
    {
        auto dialog = PassLevelDialogLayer::create(screen, 5230, 812, 147, stars, restart, next);
        EXPECT_TRUE(dialog);
        if (dialog) dialog->DoModal();
        return dialog;
    }
    sk::RefPtr<FailureDialogLayer> showFailure(DialogCallback menu, DialogCallback restart)
    {
        auto dialog = FailureDialogLayer::create(screen, 990, 301, 12, menu, restart);
        EXPECT_TRUE(dialog);
        if (dialog) dialog->DoModal();
        return dialog;
    }
    std::string text(const std::string& label) const
    {
        return harness.findByName<sk::BitmapLabel>(label)->getStringValue();
    }
    // A slot counts as lit once its own picture is the star, so a star still on its way to the
    // slot is not counted.
    int litStars() const
    {
        int lit = 0;
        for (const char* slot : { "Image_star1", "Image_star2", "Image_star3" })
            lit += pictureOf(slot).ends_with("ui/passlevel_star.png") ? 1 : 0;
        return lit;
    }
    int coins() const { return GameManager::sharedGameManager()->getCoinCount(); }
};

TEST_F(ResultDialogTest, BothDialogsShowTheRunsFigures)
{
    showPass(2, {}, {});
    EXPECT_EQ(text("BitmapLabel_score"), "5230");
    EXPECT_EQ(text("BitmapLabel_distance"), "812m");
    EXPECT_EQ(text("BitmapLabel_coin"), "147");
    EXPECT_THAT(pictureOf("Image_role"), EndsWith("ui/role1.png"));
    // The returned dialog was not kept, so it is reached through its root panel. It has to go
    // first because the failure dialog uses the same label names.
    harness.findByName("Panel_root")->getParent()->removeFromParent();

    showFailure({}, {});
    EXPECT_EQ(text("BitmapLabel_score"), "990");
    EXPECT_EQ(text("BitmapLabel_distance"), "301m");
    EXPECT_EQ(text("BitmapLabel_coin"), "12");
}

// The frame's border (its 9-slice cap) stays clear of the figures, however long they get.
TEST_F(ResultDialogTest, LongFiguresStayInsideTheFrameAndClearOfTheirCaptions)
{
    constexpr float kBorder = 24;
    // A bounding box is given in the parent's coordinates, so the parent's transform is applied to
    // make boxes under different parents comparable. A missing node is recorded as a failure and
    // yields an empty box instead of a null dereference.
    const auto worldBox = [&](const std::string& name) {
        const sk::Node* node = harness.findByName(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->getParent()->nodeToWorldTransform().apply(node->getBoundingBox()) : sk::Rect {};
    };
    // Both are built up front, but the second is opened only after the first has been removed, so
    // the names looked up belong to one open dialog.
    auto pass = PassLevelDialogLayer::create(screen, 999999, 9999, 99999, 3, {}, {});
    auto failure = FailureDialogLayer::create(screen, 999999, 9999, 99999, {}, {});
    for (BaseDialogLayer* dialog :
        { static_cast<BaseDialogLayer*>(pass.get()), static_cast<BaseDialogLayer*>(failure.get()) }) {
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        harness.runFrames(1);
        const sk::Rect frame = worldBox("Image_frame");
        for (const char* figure : { "score", "distance", "coin" }) {
            SCOPED_TRACE(figure);
            const sk::Rect value = worldBox(std::string("BitmapLabel_") + figure);
            const sk::Node* caption = harness.findByName(std::string("BitmapLabel_") + figure + "Caption");
            EXPECT_LE(value.getMaxX(), frame.getMaxX() - kBorder);
            // A figure may have no caption widget, and then just the distance to the frame is
            // checked. Where there is one, it must end to the left of the figure.
            if (caption) {
                EXPECT_LT(worldBox(caption->getName()).getMaxX(), value.getMinX());
            }
        }
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialogTest, TheStarsWonLightOneAfterAnotherAsTheirFlightsEnd)
{
    struct Case {
        int stars;
        int lit[4]; // slots lit at 1.1 s, 1.7 s, 2.3 s and 3 s after the dialog was built
    };
    // With 3 stars the count goes 1, 2, 3 at 1.1, 1.7 and 2.3 s. A count of 4 is out of range and
    // lights nothing; it is not cut down to 3.
    const Case cases[] = {
        { 0, { 0, 0, 0, 0 } },
        { 1, { 1, 1, 1, 1 } },
        { 2, { 1, 2, 2, 2 } },
        { 3, { 1, 2, 3, 3 } },
        { 4, { 0, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const auto dialog = showPass(c.stars, {}, {});
        EXPECT_EQ(litStars(), 0);
        // Stops shortly before the first star arrives, which pins its lighting between 0.95 s and
        // 1.1 s.
        harness.runSeconds(0.95f);
        EXPECT_EQ(litStars(), 0);
        float at = 0.95f;
        const float checks[] = { 1.1f, 1.7f, 2.3f, 3.0f };
        for (int i = 0; i < 4; ++i) {
            // runSeconds takes a span, while the table holds moments since the opening, so the
            // difference is run: 0.15 s first, then 0.6, 0.6 and 0.7 s.
            harness.runSeconds(checks[i] - at);
            at = checks[i];
            EXPECT_EQ(litStars(), c.lit[i]) << "at " << at;
        }
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialogTest, EachButtonCallsItsOwnerCallbackOnceAndCloses)
{
    struct Case {
        bool pass;
        const char* button;
        const char* called;
    };
    const Case cases[] = {
        { true, "Button_next", "next" },
        { true, "Button_restart", "restart" },
        { false, "Button_menu", "menu" },
        { false, "Button_restart", "restart" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // "restart" is used by both dialogs, so its count already stands at 1 when the failure
        // dialog's button is pressed.
        const int before = callCount(c.called);
        // The two helpers return different pointer types, and the conditional operator needs one
        // common type, hence the conversion in both branches.
        const sk::RefPtr<BaseDialogLayer> dialog = c.pass
            ? sk::RefPtr<BaseDialogLayer>(showPass(1, callback("restart"), callback("next")))
            : sk::RefPtr<BaseDialogLayer>(showFailure(callback("menu"), callback("restart")));
        harness.runFrames(1);
        const sk::Vec2 button = centreOf(c.button);
        // Noted before the tap to show that a press on the button does not also reach the screen
        // below.
        const int below = screen->touchesBelow;
        harness.tap(button);
        EXPECT_EQ(screen->touchesBelow, below);
        harness.tap(button); // during the closing animation: no second call
        EXPECT_EQ(callCount(c.called), before + 1);
        runClosing();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(ResultDialogTest, AMissingCallbackWritesTheButtonsLine)
{
    struct Case {
        bool pass;
        const char* button;
        const char* line;
    };
    // The log names handlers and not widgets: Restart writes the button_confirm line in both
    // dialogs, and Menu writes the button_cancel line.
    const Case cases[] = {
        { true, "Button_next", "button_next_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL" },
        { true, "Button_restart", "button_confirm_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL" },
        { false, "Button_menu", "button_cancel_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL" },
        { false, "Button_restart", "button_confirm_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const sk::RefPtr<BaseDialogLayer> dialog = c.pass ? sk::RefPtr<BaseDialogLayer>(showPass(1, {}, {}))
                                                          : sk::RefPtr<BaseDialogLayer>(showFailure({}, {}));
        // Two rows expect the same text, so only lines added after this point are searched.
        // Otherwise the failure dialog's Restart could pass on the line left by the pass dialog.
        // This needs a log that only grows between the two reads.
        const size_t before = harness.logLines().size();
        tapWidget(c.button);
        const std::vector<std::string> lines = harness.logLines();
        EXPECT_THAT(std::vector<std::string>(lines.begin() + before, lines.end()), testing::Contains(c.line));
        runClosing();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(ResultDialogTest, ACompletedSharePaysOnceAndTheOpenDialogShowsIt)
{
    setSound(true);
    showPass(3, {}, {});
    const int before = coins();
    // The button stays usable until a share is reported as completed, so two presses make two
    // platform calls.
    tapWidget("Button_share");
    tapWidget("Button_share");
    EXPECT_EQ(platformCalls("share"), 2);
    EXPECT_EQ(coins(), before); // only the platform's report pays

    // Plays the part of the platform's report. The profile has its 1000 coins on return, while the
    // open dialog needs the time run below to show them.
    PassLevelDialogLayer::shareSuccess();
    EXPECT_EQ(coins(), before + 1000);
    harness.audio().clearEvents();
    harness.runSeconds(1.0f);
    EXPECT_EQ(text("BitmapLabel_coin"), "1147");
    EXPECT_THAT(pictureOf("Button_share"), EndsWith("ui/share_dis.png"));
    EXPECT_FALSE(harness.findByName("Image_bubble")->isVisible());
    EXPECT_THAT(effectsPlayed(), testing::Contains("music/diamond.mp3"));

    // After the bonus the button no longer calls the platform, and two more seconds must not add
    // it again, which would show 2147.
    tapWidget("Button_share");
    harness.runSeconds(2.0f);
    EXPECT_EQ(platformCalls("share"), 2);
    EXPECT_EQ(text("BitmapLabel_coin"), "1147");
    EXPECT_EQ(coins(), before + 1000);
}

TEST_F(ResultDialogTest, AShareCompletedWithNoDialogOpenIsShownByTheNextOne)
{
    setSound(false);
    const int before = coins();
    // Paying needs no open dialog. The report is kept for the next pass dialog, which shows 147 +
    // 1000 but leaves the profile as it is, so the bonus is not paid twice.
    PassLevelDialogLayer::shareSuccess();
    EXPECT_EQ(coins(), before + 1000);
    showPass(1, {}, {});
    harness.audio().clearEvents();
    harness.runSeconds(1.05f);
    EXPECT_EQ(text("BitmapLabel_coin"), "1147");
    EXPECT_THAT(effectsPlayed(), testing::Not(testing::Contains("music/diamond.mp3")));
    EXPECT_EQ(coins(), before + 1000);
}

TEST_F(ResultDialogTest, ThePassDialogHidesTheBannerAndTheFailureDialogShowsIt)
{
    showPass(1, {}, {});
    EXPECT_EQ(platformCalls("hideBannerAd"), 1);
    EXPECT_EQ(platformCalls("showBannerAd"), 0);
    // The pass dialog is still open at this point. The counts are totals for the test, so this
    // opening has to account for the one showBannerAd call.
    showFailure({}, {});
    EXPECT_EQ(platformCalls("showBannerAd"), 1);
}

TEST_F(ResultDialogTest, TheFailureTipIsOneOfTheThreePictures)
{
    std::set<std::string> shown;
    for (int second = 0; second < 40; ++second) {
        // Moves the clock before each opening so that the openings do not share one time. Forty of
        // them leave room for each of the three tips to turn up, and the set drops repeats.
        harness.clock().advance(1.37);
        const auto dialog = showFailure({}, {});
        const std::string picture = pictureOf("Image_tips_content");
        // The expected names end without a file extension, unlike the other pictures checked here,
        // so an extension added to them would fail the match.
        EXPECT_THAT(
            picture, testing::AnyOf(EndsWith("text/tips1"), EndsWith("text/tips2"), EndsWith("text/tips3")));
        shown.insert(picture);
        dialog->removeFromParent();
    }
    EXPECT_EQ(shown.size(), 3u);
}

} // namespace
