// Modal dialogs: where DoModal puts them, what they do to the owner's back key, the
// closing animation, and that nothing reacts once closing has begun.
#include "tests/app/ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "ui/base/BaseDialogLayer.h"

#include <cmath>

namespace {

// The root panel takes touches and is as large as the design area; this is what stops a tap beside
// the button from reaching the screen underneath.
constexpr const char* kDialogLayout = R"({"root": {"type": "Panel", "name": "root", "size": [640, 960],
    "touchEnabled": true, "children": [
    {"type": "Button", "name": "Button_ok", "position": [320, 300], "anchor": [0.5, 0.5],
     "normal": "ui/go.png"}]}})";
constexpr const char* kScreenLayout = R"({"root": {"type": "Panel", "name": "screen", "size": [640, 960],
    "children": [
    {"type": "Button", "name": "Button_below", "position": [100, 100], "anchor": [0.5, 0.5],
     "normal": "ui/go.png"}]}})";
// Both points are the button positions from the layouts above and must change together with them.
const sk::Vec2 kOk { 320, 300 };
const sk::Vec2 kBelow { 100, 100 };

// Closes itself when its button is released, as the game's dialogs do.
class TestDialog : public BaseDialogLayer {
public:
    static sk::RefPtr<TestDialog> create(BaseLayer* owner)
    {
        return sk::createWithInit<TestDialog>("TestDialogUi.json", owner);
    }
    bool init(const std::string& layout, BaseLayer* owner) override
    {
        // The base class has to load the layout first, or there would be no button to look up.
        if (!BaseDialogLayer::init(layout, owner)) return false;
        sk::Widget* ok = getWidgetByName("Button_ok");
        if (!ok) return false;
        ok->addTouchEventListener([this](sk::Widget*, sk::TouchEventType type) {
            if (type != sk::TouchEventType::Ended) return;
            // Counted before HideModal, so a release that still got through during closing would
            // show up as a second press.
            ++presses;
            HideModal();
        });
        return true;
    }
    int presses = 0;
};

class DialogTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base step launches the game and puts the data folder in front of the resource roots;
        // only then can the two layouts be written and found by bare name.
        ScreenTest::SetUp();
        writeLayout("TestDialogUi.json", kDialogLayout);
        writeLayout("ScreenUi.json", kScreenLayout);
    }
    // The screen's own button below the dialog; counts its releases.
    void addScreenButton()
    {
        const sk::RefPtr<sk::Widget> tree = sk::LayoutReader::shared().widgetFromJsonFile("ScreenUi.json");
        ASSERT_TRUE(tree);
        tree->seekWidgetByName("Button_below")
            ->addTouchEventListener([this](sk::Widget*, sk::TouchEventType type) {
                if (type == sk::TouchEventType::Ended) ++screenPresses;
            });
        screen->getTouchGroup()->addWidget(tree);
    }
    int screenPresses = 0;
};

TEST_F(DialogTest, DoModalAttachesOverTheOwnerAndTakesItsBackKey)
{
    const sk::RefPtr<TestDialog> dialog = TestDialog::create(screen);
    ASSERT_TRUE(dialog);
    dialog->DoModal();
    // The dialog becomes a sibling of its owner, not a child, and its z order puts it above.
    EXPECT_EQ(dialog->getParent(), screen->getParent());
    EXPECT_EQ(dialog->getZOrder(), BaseDialogLayer::kDialogZOrder);
    EXPECT_EQ(dialog->getTag(), BaseDialogLayer::kDefaultDialogTag);
    // The literal pins the value of the default tag, so a changed constant fails here.
    EXPECT_EQ(harness.findByTag<TestDialog>(11004), dialog.get());
    EXPECT_FALSE(screen->isKeypadEnabled());
    harness.backKey();
    EXPECT_EQ(screen->backKeys, 0);
}

TEST_F(DialogTest, HideModalGivesTheOwnerItsBackKeyAsItWas)
{
    for (const bool enabled : { true, false }) {
        SCOPED_TRACE(enabled);
        screen->setKeypadEnabled(enabled);
        const sk::RefPtr<TestDialog> dialog = TestDialog::create(screen);
        dialog->DoModal();
        dialog->HideModal();
        // Checked before any frame runs: the owner has its back key again as soon as HideModal
        // returns, not when the animation ends.
        EXPECT_EQ(screen->isKeypadEnabled(), enabled);
        // Longer than the 0.22 s closing animation, so the dialog must be gone before the next
        // pass opens another one.
        harness.runSeconds(0.5f);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(DialogTest, DoModalTwiceKeepsTheSavedBackKey)
{
    const sk::RefPtr<TestDialog> dialog = TestDialog::create(screen);
    dialog->DoModal();
    // The owner's back key is already off here. If the second call saved that state again,
    // HideModal would restore it as off.
    dialog->DoModal();
    dialog->HideModal();
    EXPECT_TRUE(screen->isKeypadEnabled());
}

// 1.0 for 0.08 s, down to 0.95 over 0.08 s, up to 1.05 over 0.06 s, then gone.
float closingScale(float t)
{
    if (t <= 0.08f) return 1.0f;
    // Halfway down, at 0.12 s, this gives 1 - 0.05 * 0.04 / 0.08 = 0.975.
    if (t <= 0.16f) return 1.0f - 0.05f * (t - 0.08f) / 0.08f;
    // At 0.19 s this gives 0.95 + 0.10 * 0.5 = 1.0; the minimum holds the value at 1.05 from 0.22
    // s on.
    return 0.95f + 0.10f * std::min(1.0f, (t - 0.16f) / 0.06f);
}

TEST_F(DialogTest, ClosingAnimationScalesThenRemovesTheDialog)
{
    const sk::RefPtr<TestDialog> dialog = TestDialog::create(screen);
    dialog->DoModal();
    harness.runFrames(1);
    dialog->HideModal();
    // One frame of slack either way: 0.05 scale per frame at most.
    for (int frame = 1; frame <= 12; ++frame) {
        harness.runFrames(1);
        const float t = frame / 60.0f;
        ASSERT_EQ(dialog->getParent(), screen->getParent()) << "removed early, at " << t << " s";
        // The steepest part climbs 0.10 in 0.06 s, about 0.028 per frame, so the tolerance covers
        // one frame of shift.
        EXPECT_NEAR(dialog->getScale(), closingScale(t), 0.03f) << t << " s";
    }
    // The animation ends after 0.22 s, or 13.2 frames: at frame 12 the dialog must still be
    // attached, at frame 15 it must be gone.
    harness.runFrames(3);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->referenceCount(), 1) << "only the test holds the closed dialog";
}

TEST_F(DialogTest, ButtonsDoNothingOnceClosingHasBegun)
{
    addScreenButton();
    const sk::RefPtr<TestDialog> dialog = TestDialog::create(screen);
    dialog->DoModal();
    // The screen's button lies exactly under this point, so a touch passing through the dialog
    // would be counted.
    harness.tap(kBelow);
    EXPECT_EQ(screenPresses, 0) << "the dialog's panel covers the screen";

    // A finger that went down before closing began lifts after it.
    harness.touchDown(kOk);
    dialog->HideModal();
    harness.touchUp(kOk);
    EXPECT_EQ(dialog->presses, 0);
    // A complete new tap during closing must be ignored as well, not just the release of an older
    // touch.
    harness.tap(kOk);
    EXPECT_EQ(dialog->presses, 0);
}

TEST_F(DialogTest, ReleasedButtonClosesTheDialogOnce)
{
    const sk::RefPtr<TestDialog> dialog = TestDialog::create(screen);
    dialog->DoModal();
    harness.tap(kOk);
    // Sent straight after the first tap, without waiting for the closing animation to finish.
    harness.tap(kOk);
    EXPECT_EQ(dialog->presses, 1);
}

TEST_F(DialogTest, WithoutOwnerTheDialogGoesOverTheRunningScene)
{
    // Switched off beforehand, so that a HideModal which wrongly turned on the screen's back key
    // would be noticed below.
    screen->setKeypadEnabled(false);
    const sk::RefPtr<TestDialog> dialog = TestDialog::create(nullptr);
    dialog->DoModal();
    EXPECT_EQ(dialog->getParent(), harness.runningScene());
    EXPECT_EQ(dialog->getZOrder(), BaseDialogLayer::kDialogZOrder);
    // Without an owner the dialog gets no tag, so a lookup by the default dialog tag does not find
    // it.
    EXPECT_EQ(dialog->getTag(), sk::Node::kInvalidTag);
    dialog->HideModal();
    EXPECT_FALSE(screen->isKeypadEnabled());
    harness.runSeconds(0.5f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

} // namespace
