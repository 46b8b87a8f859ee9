/*
 * Plays keyframe animations from a JSON layout and compares widget properties at chosen frames.
 * The fixture writes the layout, loads it and shows it on a running screen; after playAnimation,
 * the harness advances the frames. One animation ends and reports completion, the other loops
 * until it is stopped.
 */
#include "tests/ui/UiFixture.h"

#include "engine/ui/LayoutReader.h"
#include "engine/ui/TouchGroup.h"

namespace {

// The track for Image_missing names no widget in the tree; "show" must still play with it there.
const char* const kAnimated = R"({"root": {"type": "Panel", "name": "root", "children": [
    {"type": "Widget", "name": "Image_a"}, {"type": "Widget", "name": "Image_b"}]},
  "animations": {
    "show": {"frames": 60, "tracks": [
      {"widget": "Image_a", "keys": [
        {"frame": 0, "position": [0, 0], "opacity": 255, "visible": true, "color": [255, 255, 255]},
        {"frame": 30, "position": [30, 60], "rotation": 90},
        {"frame": 45, "visible": false},
        {"frame": 60, "position": [60, 0], "opacity": 0, "color": [0, 128, 255]}]},
      {"widget": "Image_missing", "keys": [{"frame": 0, "position": [1, 1]}]}]},
    "wait": {"frames": 20, "loop": true, "tracks": [
      {"widget": "Image_b", "keys": [{"frame": 0, "scale": 1}, {"frame": 20, "scale": [2, 3]}]}]}}})";

class AnimationTest : public UiTest {
protected:
    // The file has to exist before the reader is asked for it, and the lookups need the loaded
    // tree.
    AnimationTest()
    {
        write("AnimUi.json", kAnimated);
        root_ = sk::LayoutReader::shared().widgetFromJsonFile("AnimUi.json");
        const auto group = sk::TouchGroup::create();
        group->addWidget(root_);
        harness_.show(group);
        a_ = root_->seekWidgetByName("Image_a");
        b_ = root_->seekWidgetByName("Image_b");
    }

    sk::RefPtr<sk::Widget> root_;
    // Plain pointers into the tree that root_ holds.
    sk::Widget* a_ = nullptr;
    sk::Widget* b_ = nullptr;
};

TEST_F(AnimationTest, OneShotInterpolatesKeysAndCompletesOnItsLastFrame)
{
    int completions = 0;
    ASSERT_TRUE(root_->playAnimation("show", [&] { ++completions; }));
    struct Expected {
        int frame;
        sk::Vec2 position;
        float rotation;
        int opacity;
        bool visible;
        int green;
    };
    // Each property runs between its own keys. At frame 15, position is halfway to the key at 30,
    // while opacity and colour are a quarter of the way to 60: 255 * 0.75 = 191 and 255 - 127 *
    // 0.25 = 223. Visibility switches at its key without blending.
    const Expected table[] = {
        { 0, { 0, 0 }, 90, 255, true, 255 }, // rotation holds its only key throughout
        { 15, { 15, 30 }, 90, 191, true, 223 },
        { 30, { 30, 60 }, 90, 128, true, 191 },
        { 45, { 45, 30 }, 90, 64, false, 160 },
        { 59, { 59, 2 }, 90, 4, false, 130 },
        { 60, { 60, 0 }, 90, 0, false, 128 },
    };
    int frame = 0;
    for (const Expected& e : table) {
        // Runs only the difference, as frames add up; the first row runs none, so playAnimation
        // itself must have applied frame 0.
        harness_.runFrames(e.frame - frame);
        frame = e.frame;
        EXPECT_NEAR(a_->getPositionX(), e.position.x, 0.01f) << e.frame;
        EXPECT_NEAR(a_->getPositionY(), e.position.y, 0.01f) << e.frame;
        EXPECT_FLOAT_EQ(a_->getRotation(), e.rotation) << e.frame;
        EXPECT_NEAR(a_->getOpacity(), e.opacity, 1) << e.frame;
        EXPECT_EQ(a_->isVisible(), e.visible) << e.frame;
        EXPECT_NEAR(a_->getColor().g, e.green, 1) << e.frame;
        EXPECT_EQ(completions, e.frame == 60 ? 1 : 0) << e.frame;
    }
    // Running past the end must neither complete again nor move the widget.
    harness_.runFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a_->getPosition(), sk::Vec2(60, 0));
}

TEST_F(AnimationTest, LoopStartsOverAndStopLeavesTheWidgetsAsTheyAre)
{
    bool completed = false;
    ASSERT_TRUE(root_->playAnimation("wait", [&] { completed = true; }));
    harness_.runFrames(25); // frame 5 of the second round
    // Frame 5 of 20 is a quarter of the way: x goes from 1 to 2 and gives 1.25, y from 1 to 3 and
    // gives 1.5.
    EXPECT_NEAR(b_->getScaleX(), 1.25f, 0.01f);
    EXPECT_NEAR(b_->getScaleY(), 1.5f, 0.01f);
    root_->stopAnimation("wait");
    harness_.runFrames(10);
    EXPECT_NEAR(b_->getScaleX(), 1.25f, 0.01f);
    // The loop passed its end once and was then stopped; neither counts as completion.
    EXPECT_FALSE(completed);

    EXPECT_FALSE(root_->playAnimation("missing"));
}

} // namespace
