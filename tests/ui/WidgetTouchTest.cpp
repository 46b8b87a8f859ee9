/*
 * Sends simulated touches through a scene and checks which widget receives them and as which
 * events. A counting layer sits at the bottom, a touch group lies on it, and buttons append their
 * events to a list owned by the test. An empty list together with a raised layer count therefore
 * shows that a touch passed through the UI. The scroll view tests build on the same scene and also
 * follow the position of the inner container.
 */
#include "tests/ui/UiFixture.h"

#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"

#include <vector>

namespace {

using Events = std::vector<sk::TouchEventType>;
using sk::TouchEventType;

// Buttons placed here are 50 high and centred, so they reach from y 275 to 325; kOutside, at y
// 500, is well clear of them.
constexpr sk::Vec2 kInside { 320, 300 };
constexpr sk::Vec2 kOutside { 320, 500 };

// A layer below the UI that records the touches reaching it.
class Ground : public sk::Layer {
public:
    bool onTouchBegan(sk::Touch*) override
    {
        ++began;
        // Claims the touch; the count has already gone up, so each touch that gets this far counts
        // once.
        return true;
    }
    int began = 0;
};

// The listener keeps a reference to the caller's list, so the list must outlive the button's last
// event. The button is centred on its position: at kInside it covers x 270 to 370.
sk::RefPtr<sk::Button> makeButton(const char* name, sk::Vec2 position, Events& events)
{
    auto button = sk::Button::create();
    button->setName(name);
    button->setContentSize({ 100, 50 });
    button->setPosition(position);
    button->addTouchEventListener([&events](sk::Widget*, TouchEventType type) { events.push_back(type); });
    return button;
}

class WidgetTouchTest : public UiTest {
protected:
    WidgetTouchTest()
    {
        ground_ = sk::createWithInit<Ground>();
        ground_->setTouchEnabled(true);
        group_ = sk::TouchGroup::create();
        ground_->addChild(group_);
        harness_.show(ground_);
    }

    sk::RefPtr<Ground> ground_;
    sk::RefPtr<sk::TouchGroup> group_;
};

TEST_F(WidgetTouchTest, ButtonEventsFollowTheFinger)
{
    struct Case {
        const char* what;
        std::function<void(GameHarness&)> gesture;
        Events expected;
    };
    // The finger's last position decides between Ended and Cancelled. A touch that begins off the
    // button sends it nothing, even if it finishes on top of it.
    const Case cases[] = {
        { "tap", [](GameHarness& h) { h.tap(kInside); }, { TouchEventType::Began, TouchEventType::Ended } },
        { "move inside",
            [](GameHarness& h) {
                h.touchDown(kInside);
                h.touchMove(kInside + sk::Vec2(20, 5));
                h.touchUp(kInside + sk::Vec2(20, 5));
            },
            { TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended } },
        { "end outside",
            [](GameHarness& h) {
                h.touchDown(kInside);
                h.touchMove(kOutside);
                h.touchUp(kOutside);
            },
            { TouchEventType::Began, TouchEventType::Moved, TouchEventType::Cancelled } },
        { "cancelled",
            [](GameHarness& h) {
                h.touchDown(kInside);
                h.touchCancel(kInside);
            },
            { TouchEventType::Began, TouchEventType::Cancelled } },
        { "began elsewhere", [](GameHarness& h) { h.drag(kOutside, kInside, 3); }, {} },
    };
    for (const Case& c : cases) {
        Events events;
        const auto button = makeButton("Button_ok", kInside, events);
        group_->addWidget(button);
        c.gesture(harness_);
        EXPECT_EQ(events, c.expected) << c.what;
        // Without this the next case would have two buttons on the same spot, the older one
        // writing to a list that is gone.
        group_->removeWidget(button);
    }
}

TEST_F(WidgetTouchTest, PressedPictureShowsWhileTheFingerIsOnTheButton)
{
    Events events;
    const auto button = makeButton("Button_share", kInside, events);
    // The order is normal, pressed, disabled; the size check at the end relies on the third.
    button->loadTextures("ui/share.png", "ui/share_dis.png", "ui/radio_unsel.png");
    group_->addWidget(button);
    // Kept just to compare identities: the same pointer means the normal picture is showing.
    const sk::PictureView* normal = button->shownPicture();

    harness_.touchDown(kInside);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_NE(button->shownPicture(), normal);
    harness_.touchMove(kOutside);
    EXPECT_EQ(button->shownPicture(), normal);
    // Leaving the button does not end the touch, so coming back shows the pressed picture again.
    harness_.touchMove(kInside);
    EXPECT_NE(button->shownPicture(), normal);
    harness_.touchUp(kInside);
    EXPECT_EQ(button->shownPicture(), normal);

    button->setBright(false);
    EXPECT_NE(button->shownPicture(), normal);
    // The pressed picture would also differ from the normal one, so the frame size is compared
    // with the disabled file's texture.
    EXPECT_EQ(button->shownPicture()->getFrame()->getOriginalSize(),
        sk::TextureCache::shared().addImage("ui/radio_unsel.png")->getContentSize());
}

TEST_F(WidgetTouchTest, SwitchedOffButtonsGetNothingAndLeaveTheTouchBelow)
{
    struct Case {
        const char* what;
        std::function<void(sk::Button&)> switchOff;
    };
    const Case cases[] = {
        { "disabled", [](sk::Button& b) { b.setEnabled(false); } },
        { "touch disabled", [](sk::Button& b) { b.setTouchEnabled(false); } },
        { "hidden", [](sk::Button& b) { b.setVisible(false); } },
        { "scaled to nothing", // big enough that an unscaled button would cover the point
            [](sk::Button& b) {
                b.setContentSize({ 640, 960 });
                b.setScale(0);
            } },
        { "inside a disabled panel",
            [](sk::Button& b) { static_cast<sk::Widget*>(b.getParent())->setEnabled(false); } },
    };
    for (const Case& c : cases) {
        Events events;
        const auto panel = sk::Panel::create();
        const auto button = makeButton("Button_ok", kInside, events);
        panel->addChild(button);
        group_->addWidget(panel);
        // Has to follow addChild, because the last case reaches the panel through the button's
        // parent.
        c.switchOff(*button);
        ground_->began = 0;
        harness_.tap(kInside);
        EXPECT_TRUE(events.empty()) << c.what;
        // The panel has no size of its own, so the touch must fall through to the ground, once per
        // tap.
        EXPECT_EQ(ground_->began, 1) << c.what;
        group_->removeWidget(panel);
    }
}

TEST_F(WidgetTouchTest, DialogPanelAtMinus129SwallowsTouchesForTheScreenBelow)
{
    // The screen's own touch group (priority 0) with a button, and a dialog over it.
    Events screenEvents;
    group_->addWidget(makeButton("Button_screen", kInside, screenEvents));
    const auto dialog = sk::TouchGroup::create();
    // Lower numbers are asked first, so this group gets each touch before the screen's group at 0.
    dialog->setTouchPriority(-129);
    const auto background = sk::Panel::create();
    background->setContentSize({ 640, 960 });
    dialog->addWidget(background);
    // The z order puts the dialog on top in drawing; the touch order comes from the priority
    // above.
    harness_.runningScene()->addChild(dialog, 999);

    struct Case {
        bool panelTouchEnabled;
        bool screenSees;
    };
    for (const Case c : { Case { true, false }, Case { false, true } }) {
        background->setTouchEnabled(c.panelTouchEnabled);
        screenEvents.clear();
        ground_->began = 0;
        harness_.tap(kInside);
        EXPECT_EQ(!screenEvents.empty(), c.screenSees) << c.panelTouchEnabled;
        harness_.tap(kOutside);
        // With the panel's touch off, the first tap is taken by the screen's button and the second
        // misses it, so the ground counts 1. With it on, the panel takes both and the count stays
        // 0.
        EXPECT_EQ(ground_->began, c.screenSees ? 1 : 0) << c.panelTouchEnabled;
    }
}

TEST_F(WidgetTouchTest, TopmostWidgetTakesTheTouch)
{
    Events lower, upper, raised;
    const auto panel = sk::Panel::create();
    panel->setContentSize({ 640, 960 });
    panel->addChild(makeButton("Button_lower", kInside, lower), 1);
    panel->addChild(makeButton("Button_upper", kInside + sk::Vec2(30, 0), upper), 1); // later sibling, same z
    group_->addWidget(panel);
    // x 330 lies in both buttons, lower (270 to 370) and upper (300 to 400), so the later sibling
    // must win the tie in z.
    harness_.tap(kInside + sk::Vec2(10, 0));
    EXPECT_TRUE(lower.empty());
    // One tap is two events, Began and Ended.
    EXPECT_EQ(upper.size(), 2u);

    panel->addChild(makeButton("Button_raised", kInside - sk::Vec2(30, 0), raised), 2);
    // x 320 lies in all three buttons; raised covers 240 to 340 and wins by its higher z, so upper
    // stays at its two events.
    harness_.tap(kInside);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(upper.size(), 2u);
}

// The view shows y 100 to 500 of the screen and is 400 high over a container of 1400. The
// container's y therefore runs from -1000, with its top in view, to 0, with its bottom in view.
class ScrollViewTest : public WidgetTouchTest {
protected:
    ScrollViewTest()
    {
        view_ = sk::ScrollView::create();
        view_->setContentSize({ 640, 400 });
        view_->setPosition(0, 100);
        view_->setInnerContainerSize({ 640, 1400 });
        group_->addWidget(view_);
    }

    float innerY() const { return view_->getInnerContainer()->getPositionY(); }

    sk::RefPtr<sk::ScrollView> view_;
};

TEST_F(ScrollViewTest, PercentZeroShowsTheTopAndHundredTheBottom)
{
    EXPECT_EQ(innerY(), -1000); // starts at the top
    struct Case {
        float percent;
        float y;
    };
    // Each percent moves the container by 10 points, so 50 gives -1000 + 500 = -500. Values
    // outside 0 to 100 are clamped: 130 lands at 0 and -5 at -1000.
    for (const Case c :
        { Case { 0, -1000 }, Case { 50, -500 }, Case { 100, 0 }, Case { 130, 0 }, Case { -5, -1000 } }) {
        view_->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(innerY(), c.y) << c.percent;
    }

    // Over time, with and without attenuation: between on the way, exactly there at the end.
    for (const bool attenuated : { false, true }) {
        view_->jumpToPercentVertical(0);
        view_->scrollToPercentVertical(100, 0.5f, attenuated);
        // These 15 frames must end within the half second, and the 16 after them must carry the
        // scroll past its end.
        harness_.runFrames(15);
        EXPECT_GT(innerY(), -1000) << attenuated;
        EXPECT_LT(innerY(), 0) << attenuated;
        harness_.runFrames(16);
        EXPECT_FLOAT_EQ(innerY(), 0) << attenuated;
    }
}

TEST_F(ScrollViewTest, DragScrollsAndTakesTheTouchFromAChild)
{
    Events events;
    // Screen y is the child's y plus the container's and the view's: 1200 - 1000 + 100 = 300.
    const auto button = makeButton("Button_level_1", { 320, 1200 }, events); // shown at y 300
    view_->addChild(button);
    // The view hands its children to the inner container, which is why they move along with it.
    EXPECT_EQ(button->getParent(), view_->getInnerContainer());

    harness_.tap({ 320, 300 });
    EXPECT_EQ(events, (Events { TouchEventType::Began, TouchEventType::Ended }));

    // A drag that starts on the button becomes the view's: the button is cancelled.
    events.clear();
    harness_.drag({ 320, 300 }, { 320, 350 }, 2);
    // There is no Moved in between: the view takes the touch over at the drag's first step.
    EXPECT_EQ(events, (Events { TouchEventType::Began, TouchEventType::Cancelled }));
    // The container follows the finger's 50 points upwards, from -1000 to -950.
    EXPECT_FLOAT_EQ(innerY(), -950);

    // The container never leaves the view, however far the finger goes.
    for (int i = 0; i < 3; ++i)
        harness_.drag({ 320, 110 }, { 320, 490 }, 5);
    // Three drags of 380 points make 1140, more than the 950 left, so the container must stop at
    // 0; the way back exceeds its 1000 as well.
    EXPECT_FLOAT_EQ(innerY(), 0);
    for (int i = 0; i < 3; ++i)
        harness_.drag({ 320, 490 }, { 320, 110 }, 5);
    EXPECT_FLOAT_EQ(innerY(), -1000);
}

TEST_F(ScrollViewTest, ChildrenOutsideTheViewAreNotTouchable)
{
    Events events;
    // Its screen y is 950 - 1000 + 100 = 50, while the view's lower edge is at 100.
    view_->addChild(makeButton("Button_below", { 320, 950 }, events)); // shown at y 50, under the view
    ground_->began = 0;
    harness_.tap({ 320, 50 });
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ground_->began, 1);
}

} // namespace
