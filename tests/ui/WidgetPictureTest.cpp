// Widgets drawn offscreen: what shows, and that a disabled widget shows nothing.

#include "tests/ui/UiFixture.h"

#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchGroup.h"

#include <cmath>

namespace {

constexpr sk::Color4B kBlack { 0, 0, 0, 255 };

// Draws a touch group into a 640 by 960 offscreen picture and reads single pixels back. A test
// adds widgets, runs a frame and then samples, since a change shows up in the pixels after the
// next frame is drawn.
class WidgetPictureTest : public UiTest {
protected:
    WidgetPictureTest()
        : renderer_({ 640, 960 })
    {
        harness_.setRenderer(&renderer_);
        group_ = sk::TouchGroup::create();
        harness_.show(group_);
    }
    // renderer_ is destroyed before the base class's harness_, so the harness must let go of the
    // pointer first.
    ~WidgetPictureTest() override { harness_.setRenderer(nullptr); }

    sk::Color4B at(sk::Vec2 point)
    {
        // Takes a design point, converts it to frame pixels and rounds down to the pixel that
        // contains it.
        const sk::Vec2 pixel = harness_.director().getDesignToFrameTransform().apply(point);
        return renderer_.pixelAt(
            static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
    }
    // Whether anything but the black clear colour lies in the rectangle (sampled every 2 points).
    bool drawsIn(const sk::Rect& r)
    {
        // The upper bounds are left out, so a 100 by 100 box is sampled at 50 by 50 points.
        // Something thinner than the step can slip between the samples.
        for (float y = r.getMinY(); y < r.getMaxY(); y += 2)
            for (float x = r.getMinX(); x < r.getMaxX(); x += 2)
                if (!(at({ x, y }) == kBlack)) return true;
        return false;
    }

    sk::OffscreenRenderer renderer_;
    sk::RefPtr<sk::TouchGroup> group_;
};

TEST_F(WidgetPictureTest, DisabledWidgetsDrawNothing)
{
    const auto panel = sk::Panel::create();
    panel->setContentSize({ 100, 100 });
    panel->setPosition(50, 50);
    panel->setBackGroundColor({ 0, 0, 255 });
    const auto button = sk::Button::create();
    button->loadTextureNormal("ui/red.png");
    button->setPosition(400, 600);
    const auto label = sk::BitmapLabel::create();
    label->setFntFile("font/white_48.fnt");
    label->setText("88");
    label->setPosition(320, 300);
    const auto text = sk::Label::create();
    text->setFontSize(40);
    text->setText("WWW");
    text->setPosition(320, 800);
    // Plain pointers suffice because the reference-counted locals above live until the end of the
    // test.
    std::vector<sk::Widget*> widgets { panel, button, label, text };
    for (sk::Widget* widget : widgets)
        group_->addWidget(widget);
    harness_.runFrames(1);
    EXPECT_EQ(at({ 100, 100 }), (sk::Color4B { 0, 0, 255, 255 }));
    // Proves that each widget draws while enabled; without this the later check for an empty box
    // could pass for a widget that never drew.
    for (sk::Widget* widget : widgets)
        EXPECT_TRUE(drawsIn(widget->getBoundingBox())) << widget->getName();

    for (sk::Widget* widget : widgets)
        widget->setEnabled(false);
    harness_.runFrames(1);
    for (sk::Widget* widget : widgets)
        EXPECT_FALSE(drawsIn(widget->getBoundingBox()));
}

TEST_F(WidgetPictureTest, TintReachesThePictureButNotThePanelColour)
{
    const auto panel = sk::Panel::create();
    panel->setContentSize({ 100, 100 });
    panel->setPosition(50, 50);
    panel->setBackGroundColor({ 0, 0, 255 });
    const auto text = sk::Label::create();
    text->setFontSize(60);
    // The glyph has to cover the sampled centre completely, or a blended edge would spoil the
    // exact colour comparison.
    text->setText("\xE2\x96\x88"); // a full block: solid white
    text->setPosition(320, 480);
    group_->addWidget(panel);
    group_->addWidget(text);
    panel->setColor({ 255, 0, 0 });
    text->setColor({ 0, 255, 0 });
    harness_.runFrames(1);
    // The red tint must leave the blue fill as it is; multiplying the two would have given black.
    EXPECT_EQ(at({ 100, 100 }), (sk::Color4B { 0, 0, 255, 255 }));
    // White multiplied by the tint gives exactly the tint.
    EXPECT_EQ(at({ 320, 480 }), (sk::Color4B { 0, 255, 0, 255 }));
}

} // namespace
