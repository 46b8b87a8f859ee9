// The guide overlay: touches inside the spotlight run its actions and close it, touches
// outside do nothing, and none reaches the screen below; the veil has its hole.
#include "tests/dialogs/DialogFixture.h"

#include "ui/dialogs/TipDialogLayer.h"

namespace {

// The map guide's circle and the pet screen's band.
const sk::Vec2 kCircleCentre { 407, 254 };
// Around the centre (407, 254) this gives a touch square of x 332..482 and y 179..329.
constexpr float kRadius = 75;
const sk::Vec2 kBandFrom { 384, 280 };
const sk::Vec2 kBandTo { 470, 280 };
constexpr float kHalfWidth = 105; // the band's rectangle spans x 279..575, its middle is 427

// A guide gets its spotlight before it is opened. The circle guide has one action for the whole
// spotlight, the band guide one for each half.
class TipDialogTest : public DialogTest {
protected:
    sk::RefPtr<TipDialogLayer> showCircleGuide()
    {
        auto tip = TipDialogLayer::create(screen, callback("any"));
        EXPECT_TRUE(tip);
        tip->setBlackBgWithCircleTransparentArea(kCircleCentre, kRadius);
        tip->setTipLabelContent("Take your pet!", { 320, 600 });
        tip->DoModal();
        return tip;
    }
    sk::RefPtr<TipDialogLayer> showBandGuide()
    {
        auto tip = TipDialogLayer::create(screen, callback("left"), callback("right"));
        EXPECT_TRUE(tip);
        tip->setBlackBgWithSegmentTransparentArea(kBandFrom, kBandTo, kHalfWidth);
        tip->DoModal();
        return tip;
    }
};

TEST_F(TipDialogTest, OnlyATouchInsideTheSpotlightRunsTheActionAndCloses)
{
    struct Case {
        sk::Vec2 point;
        bool inside;
    };
    // The outside points lie just past the square: x 331 is one short of its left edge, and y 330
    // is one above its top.
    const Case cases[] = {
        { kCircleCentre, true },
        { { 333, 180 }, true }, // the spotlight is the circle's square
        { { 482, 329 }, true },
        { { 331, 254 }, false },
        { { 407, 330 }, false },
        { { 100, 800 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        const int before = callCount("any");
        const auto tip = showCircleGuide();
        harness.tap(c.point);
        EXPECT_EQ(callCount("any"), before + (c.inside ? 1 : 0));
        // No closing time is run before this check: a guide leaves its parent during the tap,
        // unlike the dialogs that close with an animation.
        EXPECT_EQ(tip->getParent() != nullptr, !c.inside);
        EXPECT_EQ(screen->touchesBelow, 0);
        EXPECT_EQ(screen->isKeypadEnabled(), c.inside);
        // A guide that was tapped outside its spotlight is still open and would lie over the next
        // one.
        if (tip->getParent()) tip->HideModal();
    }
}

TEST_F(TipDialogTest, TheLeftHalfOfTheSpotlightRunsOnlyTheLeftAction)
{
    struct Case {
        float x;
        int left;
        int right;
    };
    // The middle at 427 already belongs to the right half, and 426 is the last whole unit of the
    // left one.
    for (const Case c : { Case { 280, 1, 0 }, Case { 426, 1, 0 }, Case { 427, 0, 1 }, Case { 575, 0, 1 } }) {
        SCOPED_TRACE(c.x);
        const int left = callCount("left");
        const int right = callCount("right");
        showBandGuide();
        // Taps at y 384, just under the band's upper edge at 385, so the full height has to react
        // and not only the centre line.
        harness.tap({ c.x, kBandFrom.y + kHalfWidth - 1 });
        EXPECT_EQ(callCount("left") - left, c.left);
        EXPECT_EQ(callCount("right") - right, c.right);
    }
}

TEST_F(TipDialogTest, TheOverlayLiesOnItsOwnerAndKeepsTheBackKeyFromIt)
{
    const auto tip = showCircleGuide();
    EXPECT_EQ(tip->getParent(), screen.get());
    EXPECT_EQ(tip->getZOrder(), TipDialogLayer::kZOrder);
    harness.backKey();
    EXPECT_EQ(screen->backKeys, 0);
    harness.tap(kCircleCentre);
    harness.backKey();
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(TipDialogTest, AGuideOpenedByTheActionOfAnotherKeepsTheBackKeyFromTheOwner)
{
    sk::RefPtr<TipDialogLayer> second;
    // The second guide opens while the first is still handling its tap. If the first gave the
    // keypad back to the screen after running its action, the back key would get past the second
    // guide.
    const auto first = TipDialogLayer::create(screen, [&] {
        second = TipDialogLayer::create(screen, callback("second"));
        second->setBlackBgWithCircleTransparentArea(kCircleCentre, kRadius);
        second->DoModal();
    });
    first->setBlackBgWithCircleTransparentArea(kCircleCentre, kRadius);
    first->DoModal();
    harness.tap(kCircleCentre);
    ASSERT_TRUE(second && second->getParent());
    harness.backKey();
    EXPECT_EQ(screen->backKeys, 0);
    harness.tap(kCircleCentre);
    EXPECT_EQ(callCount("second"), 1);
    // The screen gets its keypad back once the last guide has closed.
    EXPECT_TRUE(screen->isKeypadEnabled());
}

TEST_F(TipDialogTest, TheVeilIsDarkWithAClearHole)
{
    const auto tip = showCircleGuide();
    sk::RenderTexture* veil = tip->getRenderTexture();
    // Pixel rows count from the top; design y from the bottom.
    auto alphaAt
        = [veil](sk::Vec2 p) { return veil->pixelAt(static_cast<int>(p.x), 959 - static_cast<int>(p.y)).a; };
    EXPECT_EQ(alphaAt(kCircleCentre), 0);
    EXPECT_EQ(alphaAt({ kCircleCentre.x + kRadius - 5, kCircleCentre.y }), 0);
    // 0.7 * 255 is 178.5, so the tolerance of 1 accepts 178 and 179.
    EXPECT_NEAR(alphaAt({ 100, 800 }), 0.7 * 255, 1);
    // The point is 72 units off the centre both ways, about 102 in a straight line and so beyond
    // the radius of 75. Touches count there, but the veil stays dark.
    EXPECT_NEAR(alphaAt({ 335, 182 }), 0.7 * 255, 1); // a corner of the square, off the circle
}

TEST_F(TipDialogTest, TheTipTextWaitsUntilAskedFor)
{
    const auto tip = showCircleGuide();
    // Opening the guide does not show the text, although it was set beforehand; only
    // setTipLabelVisible does.
    EXPECT_FALSE(tip->getTipLabel()->isVisible());
    EXPECT_EQ(tip->getTipLabel()->getString(), "Take your pet!");
    EXPECT_EQ(tip->getTipLabel()->getPosition(), sk::Vec2(320, 600));
    tip->setTipLabelVisible();
    EXPECT_TRUE(tip->getTipLabel()->isVisible());
}

} // namespace
