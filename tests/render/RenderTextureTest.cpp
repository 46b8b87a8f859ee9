// Draw nodes and render textures: the guide overlay's dark veil with a spotlight hole.

#include "tests/render/PictureTest.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"

#include <vector>

namespace {

// 255 * 0.3 is 76.5, rounded up.
constexpr sk::Color4B kVeiled { 77, 77, 77, 255 }; // white under black at 0.7

class RenderTextureDraw : public PictureTest { };

TEST_F(RenderTextureDraw, ReplaceBlendCutsARoundedHoleIntoTheVeil)
{
    const auto layer = sk::Layer::create();
    layer->addChild(sk::LayerColor::create({ 255, 255, 255, 255 }));
    const auto veil = sk::RenderTexture::create(640, 960);
    ASSERT_TRUE(veil);
    veil->setPosition(320, 480);
    layer->addChild(veil);

    const auto spot = sk::DrawNode::create();
    // Replace stores the segment's zero alpha in the texture; ordinary alpha blending of a fully
    // transparent colour would leave the veil unchanged.
    spot->setBlendMode(sk::BlendMode::Replace);
    // The 50 is a radius, so the hole spans x 150..350 and y 350..450 with round ends. The point
    // (165, 440) is about 53 from the end at (200, 400), just outside.
    spot->drawSegment({ 200, 400 }, { 300, 400 }, 50, { 0, 0, 0, 0 });
    // The clear must come before the segment, or it would fill the hole again.
    veil->clear(0, 0, 0, 0.7f);
    veil->drawNode(*spot);
    drawAlone(layer);

    const std::vector<ColourProbe> probes = {
        { { 250, 400 }, kWhite }, // on the segment
        { { 250, 445 }, kWhite }, // inside its half-width
        { { 165, 400 }, kWhite }, // in the round end
        { { 165, 440 }, kVeiled }, // beside the round end, inside the square one would be
        { { 250, 460 }, kVeiled },
        { { 140, 400 }, kVeiled },
        { { 600, 900 }, kVeiled },
    };
    for (const ColourProbe& p : probes)
        EXPECT_TRUE(colorNear(at(p.point), p.expected)) << "at (" << p.point.x << ", " << p.point.y << ")";
    // The texture's rows count from the top while design y counts from the bottom, hence 960 -
    // 400.
    EXPECT_EQ(veil->pixelAt(250, 960 - 400).a, 0);
    EXPECT_NEAR(veil->pixelAt(600, 60).a, 0.7 * 255, 1);
}

TEST_F(RenderTextureDraw, DrawsANodeWhereTheSceneWould)
{
    const auto parent = sk::Node::create();
    parent->setPosition(100, 0);
    const auto dot = sk::DrawNode::create();
    dot->drawDot({ 20, 30 }, 5, { 0, 1, 0, 1 });
    parent->addChild(dot);
    const auto target = sk::RenderTexture::create(200, 100);
    ASSERT_TRUE(target);
    // The parent is in no scene, yet its offset still counts: the dot at (20, 30) lands at (120,
    // 30). The empty pixel at x 20 shows it was not drawn in its own space.
    target->drawNode(*dot);
    EXPECT_TRUE(colorNear(target->pixelAt(120, 100 - 30), kGreen)); // (120, 30) from the bottom
    EXPECT_EQ(target->pixelAt(20, 100 - 30).a, 0);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 200);
}

TEST_F(RenderTextureDraw, PolygonFillsInsideItsBorder)
{
    const auto layer = sk::Layer::create();
    const auto shapes = sk::DrawNode::create();
    const sk::Vec2 square[] = { { 100, 100 }, { 200, 100 }, { 200, 200 }, { 100, 200 } };
    shapes->drawPolygon(square, { 0, 0, 1, 1 }, 6, { 1, 0, 0, 1 });
    // Half-transparent white over black gives about 128 a channel.
    shapes->drawDot({ 400, 400 }, 20, { 1, 1, 1, 0.5f });
    layer->addChild(shapes);
    drawAlone(layer);
    EXPECT_TRUE(colorNear(at({ 150, 150 }), kBlue));
    EXPECT_TRUE(colorNear(at({ 101, 150 }), kRed));
    EXPECT_TRUE(colorNear(at({ 150, 198 }), kRed));
    EXPECT_TRUE(colorNear(at({ 150, 90 }), kBlack));
    EXPECT_TRUE(colorNear(at({ 410, 410 }), { 128, 128, 128, 255 }));
    // (418, 418) is about 25.5 from the centre, beyond the radius of 20; (410, 410) is about 14.
    EXPECT_TRUE(colorNear(at({ 418, 418 }), kBlack)); // outside the circle, inside its box

    shapes->clear();
    // The node is still in the shown scene, so another frame is enough to see that its shapes are
    // gone.
    harness.runFrames(1);
    EXPECT_TRUE(colorNear(at({ 150, 150 }), kBlack));
}

} // namespace
