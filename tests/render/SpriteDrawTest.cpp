// Where a sprite's pixels land: position, anchor, scale, rotation, flip, tint, opacity.

#include "tests/render/PictureTest.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <vector>

namespace {

// Checks where the pixels of one sprite land by drawing a small two-coloured picture and probing
// single points of the frame. The placement test runs a table: each case starts from the same
// sprite at (100, 100) in a new layer, lets its function alter it, draws, then compares the probed
// colours. The other tests draw a striped picture texel by texel and check the size of a loaded
// picture. The fixture writes the shared picture before a test body runs, so the tests can load it
// by name.
struct PlacementCase {
    const char* name;
    std::function<void(sk::Sprite&)> setUp;
    std::vector<ColourProbe> probes;
};

// 20 x 10 pixels: the left half white, the right half green.
class SpriteDraw : public PictureTest {
protected:
    SpriteDraw()
    {
        writePng("pair.png", 20, 10, [](int x, int) { return x < 10 ? kWhite : kGreen; });
    }
};

TEST_F(SpriteDraw, LandsWhereItsTransformPutsIt)
{
    // Unaltered, the picture covers 90 to 110 by 95 to 105, white left of x = 100. Doubled it
    // covers 80 to 120 by 90 to 110; turned, 95 to 105 by 90 to 110 with white on top, as y grows
    // upwards. The black probes lie just outside these edges.
    const std::vector<PlacementCase> cases = {
        { "centred on its position", [](sk::Sprite&) {},
            { { { 95, 100 }, kWhite }, { { 105, 100 }, kGreen }, { { 88, 100 }, kBlack },
                { { 100, 107 }, kBlack } } },
        { "anchor at the lower left",
            [](sk::Sprite& s) {
                s.setAnchorPoint({ 0, 0 });
            },
            { { { 105, 105 }, kWhite }, { { 115, 108 }, kGreen }, { { 97, 105 }, kBlack },
                { { 105, 97 }, kBlack } } },
        { "scaled twice", [](sk::Sprite& s) { s.setScale(2); },
            { { { 82, 92 }, kWhite }, { { 118, 108 }, kGreen }, { { 123, 100 }, kBlack },
                { { 100, 112 }, kBlack } } },
        { "turned 90 degrees clockwise", [](sk::Sprite& s) { s.setRotation(90); },
            { { { 100, 107 }, kWhite }, { { 100, 93 }, kGreen }, { { 108, 100 }, kBlack } } },
        { "flipped horizontally", [](sk::Sprite& s) { s.setFlipX(true); },
            { { { 95, 100 }, kGreen }, { { 105, 100 }, kWhite } } },
        { "tinted orange",
            [](sk::Sprite& s) {
                // A tint multiplies each channel: white turns into the tint itself, while green
                // keeps 255 x 128 / 255 = 128.
                s.setColor({ 255, 128, 0 });
            },
            { { { 95, 100 }, { 255, 128, 0, 255 } }, { { 105, 100 }, { 0, 128, 0, 255 } } } },
        { "half transparent", [](sk::Sprite& s) { s.setOpacity(128); },
            { { { 95, 100 }, { 128, 128, 128, 255 } }, { { 105, 100 }, { 0, 128, 0, 255 } } } },
        { "moved by its layer's scale about the layer's centre",
            [](sk::Sprite& s) {
                // Ten points right of the layer's centre become twenty when the layer doubles, so
                // the picture is centred at 340 and spans 320 to 360.
                s.setPosition(320 + 10, 480);
                s.getParent()->setScale(2);
            },
            { { { 335, 480 }, kWhite }, { { 355, 480 }, kGreen }, { { 318, 480 }, kBlack } } },
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layer = sk::Layer::create();
        const auto sprite = sk::Sprite::create("pair.png");
        ASSERT_TRUE(sprite);
        sprite->setPosition(100, 100);
        layer->addChild(sprite);
        // Runs after addChild because a case may reach the layer through getParent().
        c.setUp(*sprite);
        drawAlone(layer);
        for (const ColourProbe& p : c.probes)
            EXPECT_TRUE(colorNear(at(p.point), p.expected))
                << "at (" << p.point.x << ", " << p.point.y << ")";
    }
}

// At its own size a sprite shows each texel on exactly one pixel, unrotated or flipped.
TEST_F(SpriteDraw, AtItsOwnSizeEveryTexelLandsOnItsOwnPixel)
{
    // Red rises by 32 a column, up to 224, so a picture shifted by one texel shows a different
    // shade; the full blue tells even column 0 from the clear colour.
    auto shade = [](int x) { return sk::Color4B { static_cast<uint8_t>(x * 32), 0, 255, 255 }; };
    writePng("stripes.png", 8, 4, [&](int x, int) { return shade(x); });
    for (const bool flipped : { false, true }) {
        SCOPED_TRACE(flipped ? "flipped" : "upright");
        const auto sprite = sk::Sprite::create("stripes.png");
        ASSERT_TRUE(sprite);
        sprite->setAnchorPoint({ 0, 0 });
        sprite->setPosition(100, 100);
        sprite->setFlipX(flipped);
        drawAlone(sprite);
        // The half point aims at the middle of a pixel column. Flipped, column 0 must show texel
        // 7, with red 224.
        for (int x = 0; x < 8; ++x)
            EXPECT_TRUE(colorNear(at({ 100.5f + x, 102 }), shade(flipped ? 7 - x : x))) << "column " << x;
    }
}

TEST_F(SpriteDraw, ContentSizeIsThePictureSize)
{
    const auto sprite = sk::Sprite::create("pair.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), sk::Size(20, 10));
    // A picture that cannot be loaded gives a null sprite, and the log names the file.
    EXPECT_FALSE(sk::Sprite::create("missing.png"));
    EXPECT_TRUE(harness.logContains("missing.png"));
}

} // namespace
