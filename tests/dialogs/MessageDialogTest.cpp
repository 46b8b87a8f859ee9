// The message dialogs: tags and buttons per variant, lines and their English scale, owner
// callbacks once per press, the log lines of missing callbacks, and the screen below kept out.
#include "tests/dialogs/DialogFixture.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "ui/dialogs/MessageDialogs.h"

#include <functional>

namespace {

// Builds the message dialogs over the fixture's screen, opens them with DoModal, and drives them
// with taps, the back key and frames from the harness. The results are read back from widgets, log
// lines, sounds and counted callbacks. One table of factories serves the tests of tags and button
// places, while callbacks, closing and blocking are tested on the two-button dialog. The dialogs
// share their widget names, so a test that opens several in a row takes one down before it looks
// anything up in the next.
constexpr float kLine1Y = 560; // as laid out in Normal2BtnsDialogUi.json
constexpr float kLine2Y = 490;
const sk::Vec2 kOnTheDim { 40, 900 };
const sk::Vec2 kOnTheFrame { 320, 420 };

// The create functions take different parameters, so a row wraps its own in a lambda that needs
// only the owner. The two flags say which buttons must be enabled.
struct Variant {
    const char* name;
    std::function<sk::RefPtr<BaseDialogLayer>(BaseLayer*)> create;
    int tag;
    bool confirm;
    bool cancel;
};

// Normal1Btn and NormalNoBtn share tag 11004, so the tag alone does not tell which of them is
// open. The empty callbacks are enough because the loops over this table press no button.
const Variant kVariants[] = {
    { "Normal2Btns", [](BaseLayer* o) { return Normal2BtnsDialogLayer::create(o, "a", "b", {}, {}); }, 11006,
        true, true },
    { "Normal1Btn", [](BaseLayer* o) { return Normal1BtnDialogLayer::create(o, "a", "b", {}); }, 11004, true,
        false },
    { "NormalNoBtn", [](BaseLayer* o) { return NormalNoBtnDialogLayer::create(o, "a", "b"); }, 11004, false,
        false },
    { "Normal2BtnTTF", [](BaseLayer* o) { return Normal2BtnTTFDialogLayer::create(o, "a", {}, {}); }, 11005,
        true, true },
    { "Normal1BtnTTF", [](BaseLayer* o) { return Normal1BtnTTFDialogLayer::create(o, "a", {}); }, 11011, true,
        false },
    { "NormalNoBtnTTF", [](BaseLayer* o) { return NormalNoBtnTTFDialogLayer::create(o, "a"); }, 11010, false,
        false },
};

constexpr float kFrameCentreX = 320; // Image_frame's centre in Normal2BtnsDialogUi.json

class MessageDialogTest : public DialogTest {
protected:
    // Runs one frame after opening, since callers take button positions straight away. A gtest
    // ASSERT cannot be used in a function that returns a value, so a failed create is only
    // recorded here and DoModal needs its own null check.
    sk::RefPtr<Normal2BtnsDialogLayer> showTwoButtons(DialogCallback confirm, DialogCallback cancel)
    {
        auto dialog = Normal2BtnsDialogLayer::create(screen, "Pay 600 coins", "to fly on?", confirm, cancel);
        EXPECT_TRUE(dialog);
        if (dialog) dialog->DoModal();
        harness.runFrames(1);
        return dialog;
    }
    sk::BitmapLabel* line(int n) const
    {
        return harness.findByName<sk::BitmapLabel>("BitmapLabel_content" + std::to_string(n));
    }
};

TEST_F(MessageDialogTest, EachVariantHasItsTagAndButtons)
{
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.name);
        const sk::RefPtr<BaseDialogLayer> dialog = variant.create(screen);
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        // Compares the pointers, so another dialog that happens to carry the same tag does not
        // pass for this one.
        EXPECT_EQ(harness.findByTag(variant.tag), dialog.get());
        // Both buttons must be in the tree for each variant, because the lookup is dereferenced. A
        // button that a variant lacks is a disabled one, not a missing one.
        EXPECT_EQ(harness.findByName<sk::Widget>("Button_ok")->isEnabled(), variant.confirm);
        EXPECT_EQ(harness.findByName<sk::Widget>("Button_cancel")->isEnabled(), variant.cancel);
        dialog->removeFromParent();
    }
}

TEST_F(MessageDialogTest, ALoneOkSitsInTheMiddleAndTwoButtonsKeepTheirSlots)
{
    for (const Variant& variant : kVariants) {
        // NormalNoBtn and NormalNoBtnTTF have no OK button whose place could be checked.
        if (!variant.confirm) continue;
        SCOPED_TRACE(variant.name);
        const sk::RefPtr<BaseDialogLayer> dialog = variant.create(screen);
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        harness.runFrames(1);
        const float okX = centreOf("Button_ok").x;
        if (variant.cancel) {
            // With the centre at 320, OK has to lie left of 260 and Cancel right of 380, while a
            // lone OK may be off the centre by 1 at most.
            EXPECT_LT(okX, kFrameCentreX - 60);
            EXPECT_GT(centreOf("Button_cancel").x, kFrameCentreX + 60);
        } else {
            EXPECT_NEAR(okX, kFrameCentreX, 1);
        }
        dialog->removeFromParent();
    }
}

TEST_F(MessageDialogTest, EachButtonCallsItsOwnerCallbackOnceAndCloses)
{
    struct Case {
        const char* button;
        const char* called;
        const char* notCalled;
    };
    for (const Case c :
        { Case { "Button_ok", "confirm", "cancel" }, Case { "Button_cancel", "cancel", "confirm" } }) {
        SCOPED_TRACE(c.button);
        const auto dialog = showTwoButtons(callback("confirm"), callback("cancel"));
        // Taken before the first tap, so that the second one hits the same point whatever the
        // closing does to the button.
        const sk::Vec2 button = centreOf(c.button);
        // The counts carry over from round to round: when Cancel is tested, "confirm" has already
        // been called once. Hence the checks compare with the values from before the taps.
        const int called = callCount(c.called);
        const int notCalled = callCount(c.notCalled);
        harness.tap(button);
        harness.tap(button); // during the closing animation: no effect
        EXPECT_EQ(callCount(c.called), called + 1);
        EXPECT_EQ(callCount(c.notCalled), notCalled);
        // The screen gets its keypad back as soon as the button is pressed, while the dialog
        // leaves its parent only after the closing animation.
        EXPECT_TRUE(screen->isKeypadEnabled());
        runClosing();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(MessageDialogTest, AMissingCallbackOrOwnerWritesItsLineAndOnlyCloses)
{
    struct Case {
        const char* button;
        bool withOwner;
        const char* line;
    };
    // The line for Cancel names m_confirmSelector as well. The texts are matched literally, so a
    // reworded log message has to be changed here too.
    const Case cases[] = {
        { "Button_ok", true, "button_confirm_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL" },
        { "Button_cancel", true, "button_cancel_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL" },
        { "Button_ok", false, "button_confirm_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without an owner the callbacks are set but cannot be called on anybody.
        const DialogCallback given = c.withOwner ? DialogCallback {} : callback("unowned");
        // In the row without an owner OK does get a callback, which leaves the null owner as the
        // one reason for the log line. The comparison goes through std::string because two char
        // pointers would compare addresses.
        const auto dialog = Normal2BtnsDialogLayer::create(c.withOwner ? screen.get() : nullptr, "a", nullptr,
            c.button == std::string("Button_ok") ? given : DialogCallback {}, {});
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        harness.runFrames(1);
        tapWidget(c.button);
        EXPECT_TRUE(harness.logContains(c.line));
        EXPECT_EQ(callCount("unowned"), 0);
        runClosing();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(MessageDialogTest, LinesShowTheirTextsAndALoneLineMovesDown)
{
    struct Case {
        const char* text1;
        const char* text2;
        float line1Y;
    };
    // Only a first line that stands alone moves, from 560 to 540. If the first text is null, its
    // hidden label stays at 560 and the second line does not move up to fill the gap.
    for (const Case c : { Case { "one", "two", kLine1Y }, Case { "one", nullptr, kLine1Y - 20 },
             Case { nullptr, "two", kLine1Y } }) {
        SCOPED_TRACE(std::string(c.text1 ? c.text1 : "null") + "/" + (c.text2 ? c.text2 : "null"));
        const auto dialog = Normal1BtnDialogLayer::create(screen, c.text1, c.text2, {});
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        // Pairs each label's number with its text. A null text means a hidden label, whose string
        // and scale are then not checked.
        for (const auto& [n, text] : { std::pair { 1, c.text1 }, std::pair { 2, c.text2 } }) {
            EXPECT_EQ(line(n)->isVisible(), text != nullptr) << n;
            if (!text) continue;
            EXPECT_EQ(line(n)->getStringValue(), text);
            EXPECT_FLOAT_EQ(line(n)->getScale(), 0.8f); // the desktop's language is "en"
        }
        EXPECT_FLOAT_EQ(line(1)->getPositionY(), c.line1Y);
        EXPECT_FLOAT_EQ(line(2)->getPositionY(), kLine2Y);
        dialog->removeFromParent();
    }
}

TEST_F(MessageDialogTest, TheOneTextVariantsUseTheVectorFontLabel)
{
    const auto dialog = Normal1BtnTTFDialogLayer::create(screen, "A long message that wraps.", {});
    ASSERT_TRUE(dialog);
    dialog->DoModal();
    const auto* label = harness.findByName<sk::Label>("Label_content");
    EXPECT_EQ(label->getStringValue(), "A long message that wraps.");
    EXPECT_FLOAT_EQ(label->label().getFontSize(), 30);
    // The two bitmap lines are still in the tree, but hidden, while Label_content carries the
    // message.
    EXPECT_FALSE(line(1)->isVisible());
    EXPECT_FALSE(line(2)->isVisible());
}

TEST_F(MessageDialogTest, TheScreenBelowGetsNeitherTouchesNorTheBackKey)
{
    // One tap and one key press before the dialog opens prove that the screen does receive them.
    // Without that, the unchanged counts further down would prove nothing.
    harness.tap(kOnTheDim);
    ASSERT_EQ(screen->touchesBelow, 1);
    harness.backKey();
    ASSERT_EQ(screen->backKeys, 1);

    showTwoButtons({}, {});
    // Points on and off the frame are tried, because a dialog that took touches only on its frame
    // would let the others through.
    for (const sk::Vec2 point : { kOnTheDim, kOnTheFrame, sk::Vec2 { 639, 1 } })
        harness.tap(point);
    harness.backKey();
    EXPECT_EQ(screen->touchesBelow, 1);
    EXPECT_EQ(screen->backKeys, 1);

    // Cancel has no callback here, so the press just closes the dialog, and the next back key
    // raises the screen's count from 1 to 2.
    tapWidget("Button_cancel");
    runClosing();
    harness.backKey();
    EXPECT_EQ(screen->backKeys, 2);
}

TEST_F(MessageDialogTest, ButtonsClickOnlyWithSoundOn)
{
    for (const bool sound : { true, false }) {
        SCOPED_TRACE(sound);
        setSound(sound);
        // Drops the sounds of the previous round, so the list compared below starts with this
        // dialog.
        harness.audio().clearEvents();
        showTwoButtons(callback("confirm"), {});
        tapWidget("Button_ok");
        // The whole list is compared, so a second click or another effect would fail the test as
        // well.
        EXPECT_EQ(effectsPlayed(),
            sound ? std::vector<std::string> { "music/click.mp3" } : std::vector<std::string> {});
        runClosing();
    }
}

} // namespace
