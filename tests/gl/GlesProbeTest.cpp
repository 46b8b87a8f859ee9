// The GL renderer's blend modes, clips and batches, probed pixel by pixel against the rules in
// docs/rendering.md and against the software renderer drawing the same calls.
#include "engine/render/EglPbufferContext.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/render/PictureTest.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Every probed coordinate has to lie within these 64 x 48 pixels, as expectPixel does no range
// check.
constexpr sk::Size kFrame { 64, 48 };

// The corners run round the rectangle from its minimum corner, all in one colour, and the texture
// coordinates span the whole texture from 0 to 1.
std::array<sk::Vertex2D, 4> quad(const sk::Rect& r, sk::Color4B color)
{
    const float x0 = r.getMinX(), y0 = r.getMinY(), x1 = r.getMaxX(), y1 = r.getMaxY();
    return { { { { x0, y0 }, color, { 0, 0 } }, { { x1, y0 }, color, { 1, 0 } },
        { { x1, y1 }, color, { 1, 1 } }, { { x0, y1 }, color, { 0, 1 } } } };
}

// Each test draws through drawOnBoth and then probes with expectPixel. Members are destroyed in
// reverse order of declaration, so gl_ goes before the context_ it draws in; keep that order.
class GlesProbe : public testing::Test {
protected:
    void SetUp() override
    {
        context_ = sk::EglPbufferContext::create(kFrame);
        if (!context_) GTEST_SKIP() << "no EGL display or OpenGL ES 2.0 context on this machine";
        gl_ = std::make_unique<sk::GlesRenderer>(kFrame, sk::GlesRenderer::Target::Surface);
        ASSERT_TRUE(gl_->isReady());
    }

    // Runs `draw` as one frame on both renderers.
    template <typename Draw> void drawOnBoth(Draw draw)
    {
        // `draw` runs twice, GL first, so anything it captures and changes is changed once per
        // renderer.
        for (sk::Renderer* r :
            { static_cast<sk::Renderer*>(gl_.get()), static_cast<sk::Renderer*>(&software_) }) {
            r->beginFrame();
            draw(*r);
            r->endFrame();
        }
        // The GL frame is read back once here, and expectPixel looks at this copy: it shows the
        // latest drawOnBoth, not later GL calls.
        glFrame_ = gl_->readFrame();
    }

    // The pixel at (x, y) on both renderers; each must be near `expected`.
    void expectPixel(int x, int y, sk::Color4B expected, const char* what)
    {
        // Rows are packed without padding, four bytes a pixel: (12, 12) is at (12 * 64 + 12) * 4 =
        // 3120.
        const size_t at
            = (static_cast<size_t>(y) * static_cast<size_t>(kFrame.width) + static_cast<size_t>(x)) * 4;
        const sk::Color4B gl { glFrame_[at], glFrame_[at + 1], glFrame_[at + 2], glFrame_[at + 3] };
        // The tolerance of 2 per channel leaves room for different rounding of products such as
        // 200 * 128 / 255.
        EXPECT_TRUE(colorNear(gl, expected, 2)) << what << ", GL at (" << x << ", " << y << ")";
        EXPECT_TRUE(colorNear(software_.pixelAt(x, y), expected, 2))
            << what << ", software at (" << x << ", " << y << ")";
    }

    std::unique_ptr<sk::EglPbufferContext> context_;
    std::unique_ptr<sk::GlesRenderer> gl_;
    sk::OffscreenRenderer software_ { kFrame };
    std::vector<uint8_t> glFrame_;
};

TEST_F(GlesProbe, BlendModesFollowTheStraightAlphaRules)
{
    struct Case {
        sk::BlendMode blend;
        sk::Color4B under, source, expected;
        const char* what;
    };
    // Colour is weighted by source alpha, and the stored result is not divided by its own alpha:
    // 200 at alpha 128 over clear gives 200 * 128 / 255, about 100. Additive leaves the alpha
    // underneath as it was (128 stays 128) and caps sums at 255 (200 + 200). Replace writes the
    // source unweighted, alpha included.
    const std::vector<Case> cases = {
        { sk::BlendMode::Alpha, { 0, 0, 255, 255 }, { 255, 0, 0, 128 }, { 128, 0, 127, 255 },
            "alpha over opaque" },
        { sk::BlendMode::Alpha, { 0, 0, 0, 0 }, { 200, 100, 0, 128 }, { 100, 50, 0, 128 },
            "alpha over clear" },
        { sk::BlendMode::Additive, { 0, 0, 200, 128 }, { 100, 50, 0, 128 }, { 50, 25, 200, 128 },
            "additive" },
        { sk::BlendMode::Additive, { 200, 0, 0, 255 }, { 200, 0, 0, 255 }, { 255, 0, 0, 255 },
            "additive saturates" },
        { sk::BlendMode::Replace, { 0, 0, 255, 255 }, { 10, 20, 30, 40 }, { 10, 20, 30, 40 }, "replace" },
    };
    for (const Case& c : cases) {
        drawOnBoth([&](sk::Renderer& r) {
            r.clear(c.under);
            r.drawQuad(nullptr, quad({ 8, 8, 16, 16 }, c.source), c.blend);
        });
        // The quad covers 8 to 24 on both axes, so (12, 12) shows the blend, while (40, 40) must
        // still hold the clear colour.
        expectPixel(12, 12, c.expected, c.what);
        expectPixel(40, 40, c.under, c.what);
    }
}

TEST_F(GlesProbe, ClipsNestAndClearsIgnoreThem)
{
    const sk::Color4B red { 255, 0, 0, 255 };
    const sk::Color4B blue { 0, 0, 255, 255 };
    drawOnBoth([&](sk::Renderer& r) {
        r.clear({ 0, 0, 0, 255 });
        // Rectangles are x, y, width, height: this one covers 10..40 x 10..30.
        r.pushClip({ 10, 10, 30, 20 }, sk::AffineTransform::identity());
        r.pushClip({ 20, 0, 40, 48 }, sk::AffineTransform::identity()); // leaves 20..40 x 10..30
        // The quad fills the frame, so the clips alone decide where red appears.
        r.drawQuad(nullptr, quad({ 0, 0, 64, 48 }, red), sk::BlendMode::Alpha);
        r.popClip();
        r.pushClip({ 50, 50, 10, 10 }, sk::AffineTransform::identity()); // outside the frame: nothing
        r.drawQuad(nullptr, quad({ 0, 0, 64, 48 }, blue), sk::BlendMode::Alpha);
        r.popClip();
        // The second pop removes the outer clip; each push in the frame needs its own pop.
        r.popClip();
    });
    expectPixel(25, 15, red, "inside both clips");
    expectPixel(15, 15, { 0, 0, 0, 255 }, "inside the outer clip only");
    // Row 35 is inside the inner clip's own rectangle but past the outer one's end at 30, so red
    // here would mean the inner clip had replaced the outer instead of being cut by it.
    expectPixel(25, 35, { 0, 0, 0, 255 }, "below the outer clip");
    expectPixel(55, 40, { 0, 0, 0, 255 }, "in the empty clip");

    drawOnBoth([&](sk::Renderer& r) {
        r.pushClip({ 0, 0, 4, 4 }, sk::AffineTransform::identity());
        r.clear(blue);
        r.popClip();
    });
    // The clip covers only the 4 x 4 corner, so blue this far away shows that the clear went past
    // it.
    expectPixel(40, 40, blue, "clear under a clip");
}

TEST_F(GlesProbe, TexturedDrawsAreTintedAndBatchBreaksMatchTheSoftwareRenderer)
{
    // All four texels share one colour, so the result does not depend on which texel is sampled or
    // how they are filtered.
    const auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 4; ++i)
            pixels.insert(pixels.end(), { r, g, b, 255 });
        return sk::Texture2D::createWithPixels(2, 2, std::move(pixels));
    };
    const auto texture = solid(200, 100, 50);
    const auto other = solid(0, 80, 0);
    ASSERT_TRUE(texture && other);
    texture->setAliasTexParameters();

    std::vector<sk::RenderStats> stats;
    drawOnBoth([&](sk::Renderer& r) {
        r.clear({ 0, 0, 0, 255 });
        // The tint multiplies each channel: green becomes 100 * 128 / 255, about 50, while red and
        // blue are kept by 255.
        r.drawQuad(texture, quad({ 0, 0, 16, 16 }, { 255, 128, 255, 255 }), sk::BlendMode::Alpha);
        r.drawQuad(
            texture, quad({ 16, 0, 16, 16 }, { 255, 255, 255, 255 }), sk::BlendMode::Alpha); // same batch
        r.drawQuad(other, quad({ 32, 0, 16, 16 }, { 255, 255, 255, 255 }), sk::BlendMode::Alpha); // texture
        r.drawQuad(other, quad({ 48, 0, 16, 16 }, { 255, 255, 255, 255 }), sk::BlendMode::Additive); // blend
        r.pushClip({ 0, 0, 64, 40 }, sk::AffineTransform::identity()); // clip
        r.drawQuad(other, quad({ 0, 32, 16, 16 }, { 255, 255, 255, 255 }), sk::BlendMode::Additive);
        r.popClip();
        r.endFrame(); // sends the last batch before the counts are read
        // Collected in drawOnBoth's order: stats[0] is GL, stats[1] the software renderer.
        stats.push_back(r.getStats());
    });
    expectPixel(8, 8, { 200, 50, 50, 255 }, "tinted texel");
    expectPixel(24, 8, { 200, 100, 50, 255 }, "untinted texel");
    ASSERT_EQ(stats.size(), 2u);
    // The first two quads share a batch; the change of texture, of blend and of clip each start
    // another, which makes four.
    EXPECT_EQ(stats[0].batches, 4u);
    EXPECT_EQ(stats[0].batches, stats[1].batches);
    // Five quads of two triangles each. The last quad reaches row 48 and is cut by the clip at 40,
    // yet still counts as two.
    EXPECT_EQ(stats[0].triangles, 10u);
    EXPECT_EQ(stats[0].triangles, stats[1].triangles);
}

} // namespace
