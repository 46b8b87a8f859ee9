// How the tree is walked: visibility, z order, parent transforms, cascading opacity.

#include "tests/render/PictureTest.h"

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace {

// Draws small trees of tinted squares and colour layers and probes the frame to see which nodes
// were drawn, in what order and how strongly. The squares share one white picture, so the tint
// alone decides their colour. Most tests draw once, change the live tree and run one more frame,
// which must show the change without the tree being built again.
class TreeDraw : public PictureTest {
protected:
    TreeDraw()
    {
        writePng("white.png", 10, 10, [](int, int) { return kWhite; });
    }

    // At the default scale the 10 x 10 picture covers 40 x 40 points. A child's position counts
    // from its parent's lower left corner in the parent's scaled units: under a parent at (100,
    // 100), x = 20 lands at 80 + 20 x 4 = 160.
    sk::RefPtr<sk::Sprite> square(sk::Color3B tint, sk::Vec2 position, float scale = 4)
    {
        auto sprite = sk::Sprite::create("white.png");
        sprite->setColor(tint);
        sprite->setPosition(position);
        sprite->setScale(scale);
        return sprite;
    }
};

TEST_F(TreeDraw, InvisibleNodeHidesItsWholeSubtree)
{
    const auto layer = sk::Layer::create();
    const auto parent = square({ 255, 0, 0 }, { 100, 100 });
    parent->addChild(square({ 0, 255, 0 }, { 20, 5 }, 0.5f)); // at (160, 100) on screen
    layer->addChild(parent);
    parent->setVisible(false);
    drawAlone(layer);
    EXPECT_TRUE(colorNear(at({ 100, 100 }), kBlack));
    EXPECT_TRUE(colorNear(at({ 160, 100 }), kBlack));
    // Black pixels alone could also come from something drawn in black; no batches means nothing
    // was drawn.
    EXPECT_EQ(renderer.getStats().batches, 0u);

    parent->setVisible(true);
    harness.runFrames(1);
    EXPECT_TRUE(colorNear(at({ 100, 100 }), kRed));
    EXPECT_TRUE(colorNear(at({ 160, 100 }), kGreen));
}

TEST_F(TreeDraw, HigherZDrawsOverLowerAndNegativeZUnderTheParent)
{
    const auto layer = sk::Layer::create();
    const auto red = square({ 255, 0, 0 }, { 100, 100 });
    const auto green = square({ 0, 255, 0 }, { 120, 100 });
    layer->addChild(red, 2);
    // Added after red but with a lower z, so z must win over the order of adding where they
    // overlap, from 100 to 120.
    layer->addChild(green, 1);
    // Centred under red and wider: 70..130 on screen.
    const auto under = square({ 0, 0, 255 }, { 5, 5 }, 1.5f);
    red->addChild(under, -1);
    drawAlone(layer);
    EXPECT_TRUE(colorNear(at({ 110, 100 }), kRed)); // overlap: red is above
    EXPECT_TRUE(colorNear(at({ 100, 100 }), kRed)); // its negative-z child is below it
    EXPECT_TRUE(colorNear(at({ 75, 100 }), kBlue));
    // A z value orders siblings only: the child's -1 puts it under red, yet it still covers green,
    // whose z of 1 is compared with red's 2.
    EXPECT_TRUE(colorNear(at({ 125, 100 }), kBlue)); // red's subtree is above green
    EXPECT_TRUE(colorNear(at({ 135, 100 }), kGreen));

    layer->reorderChild(green, 3);
    harness.runFrames(1);
    EXPECT_TRUE(colorNear(at({ 110, 100 }), kGreen));
    EXPECT_TRUE(colorNear(at({ 125, 100 }), kGreen));
}

TEST_F(TreeDraw, OpacityReachesChildrenOnlyWhenTheParentCascades)
{
    const auto layer = sk::Layer::create();
    const auto parent = square({ 255, 255, 255 }, { 100, 100 });
    // Unlike setVisible(false), zero opacity hides just the parent's own picture. The child covers
    // 170 to 190, clear of the parent's 80 to 120.
    parent->setOpacity(0);
    parent->addChild(square({ 255, 255, 255 }, { 25, 5 }, 0.5f)); // at (180, 100)
    layer->addChild(parent);
    drawAlone(layer);
    EXPECT_TRUE(colorNear(at({ 100, 100 }), kBlack));
    EXPECT_TRUE(colorNear(at({ 180, 100 }), kWhite));

    parent->setOpacity(128);
    // Switched on after the child was added and drawn, so it must reach existing children: 255 x
    // 128 / 255 = 128.
    parent->setCascadeOpacityEnabled(true);
    harness.runFrames(1);
    EXPECT_TRUE(colorNear(at({ 180, 100 }), { 128, 128, 128, 255 }));
}

TEST_F(TreeDraw, LayerColorFillsItsContentSizeWithColourAndOpacity)
{
    const auto layer = sk::Layer::create();
    const auto fill = sk::LayerColor::create({ 0, 0, 255, 255 }, 100, 50);
    fill->setPosition(200, 300);
    const auto veil = sk::LayerColor::create({ 255, 255, 255, 64 }, 640, 960);
    layer->addChild(fill);
    layer->addChild(veil);
    drawAlone(layer);
    // The veil adds 64 to each channel and keeps 191/255 of what lies below: blue stays 64 + 191 =
    // 255, and black becomes 64.
    EXPECT_TRUE(colorNear(at({ 250, 325 }), { 64, 64, 255, 255 }));
    EXPECT_TRUE(colorNear(at({ 310, 325 }), { 64, 64, 64, 255 }));
    EXPECT_TRUE(colorNear(at({ 250, 355 }), { 64, 64, 64, 255 }));
}

} // namespace
