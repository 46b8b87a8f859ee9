// Render textures drawn on the GPU (framebuffer objects): the same pixels as the software
// drawing, the guide's spotlight hole cut by the replace blend, and a lost context that keeps
// the picture so far and draws on over it.
#include "engine/render/EglPbufferContext.h"
#include "engine/render/GlesTextureDrawing.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/render/PictureTest.h"
#include "tests/support/PictureCompare.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class GlesRenderTexture : public PictureTest {
protected:
    void SetUp() override
    {
        // A tiny pbuffer is enough: these tests draw into render textures and never read the
        // pbuffer itself.
        context_ = sk::EglPbufferContext::create({ 16, 16 });
        if (!context_) GTEST_SKIP() << "no EGL display or OpenGL ES 2.0 context on this machine";
        // The largest coordinate is 7, and 7 * 32 = 224 still fits a byte, so the gradient does
        // not wrap.
        writePng("picture.png", 8, 8, [](int x, int y) {
            return sk::Color4B { static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32), 200, 255 };
        });
    }

    // A render texture under `drawing` (null: the software one) with a picture, a turned
    // square and additive dots over a translucent clear. (Turned and scaled pictures are
    // filtered differently by the two; the scene comparisons cover them.)
    sk::RefPtr<sk::RenderTexture> paint(std::shared_ptr<sk::TextureDrawing> drawing)
    {
        // The drawing is installed before the target is created and stays so until paint returns,
        // which covers every draw below.
        const sk::ScopedTextureDrawing installed(std::move(drawing));
        auto target = sk::RenderTexture::create(kWidth, kHeight);
        EXPECT_NE(target, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // above and null is returned for the caller's ASSERT_TRUE to catch.
        if (!target) return nullptr;
        const auto picture = sk::Sprite::create("picture.png");
        picture->setPosition(40, 200);
        const auto square = sk::DrawNode::create();
        const sk::Vec2 corners[] = { { 100, 60 }, { 160, 80 }, { 140, 140 }, { 80, 120 } };
        square->drawPolygon(corners, { 0.9f, 0.8f, 0.1f, 0.7f }, 3, { 0.1f, 0.2f, 0.9f, 1 });
        const auto dots = sk::DrawNode::create();
        dots->setBlendMode(sk::BlendMode::Additive);
        dots->drawDot({ 200, 100 }, 60, { 0.2f, 0.5f, 1, 0.6f });
        dots->drawDot({ 240, 140 }, 50, { 1, 0.3f, 0.2f, 0.6f });
        target->clear(0.1f, 0.1f, 0.2f, 0.8f);
        target->drawNode(*picture);
        target->drawNode(*square);
        // The additive dots go last because their result depends on the colours already in the
        // target.
        target->drawNode(*dots);
        return target;
    }

    static Picture pixelsOf(sk::RenderTexture& target)
    {
        // Pixels are appended row by row, four bytes each, so the loops must keep y outside and x
        // inside to match the picture's layout.
        Picture picture { kWidth, kHeight, {} };
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const sk::Color4B c = target.pixelAt(x, y);
                picture.rgba.insert(picture.rgba.end(), { c.r, c.g, c.b, c.a });
            }
        return picture;
    }

    std::unique_ptr<sk::EglPbufferContext> context_;
};

TEST_F(GlesRenderTexture, DrawsThePixelsTheSoftwareDrawingDraws)
{
    // Both targets get the same calls from paint; only the installed drawing differs.
    const auto gpu = paint(std::make_shared<sk::GlesTextureDrawing>());
    const auto cpu = paint(nullptr);
    ASSERT_TRUE(gpu && cpu);
    EXPECT_TRUE(picturesAgree(pixelsOf(*gpu), pixelsOf(*cpu), "gpu-render-texture"));
    EXPECT_GT(gpu->getTexture()->getVersion(), 0u) << "the texture was not marked changed";
}

TEST_F(GlesRenderTexture, ReplaceBlendCutsTheSpotlightHole)
{
    const sk::ScopedTextureDrawing installed(std::make_shared<sk::GlesTextureDrawing>());
    const auto veil = sk::RenderTexture::create(640, 960);
    ASSERT_NE(veil, nullptr);
    const auto hole = sk::DrawNode::create();
    hole->setBlendMode(sk::BlendMode::Replace);
    // The dot is fully transparent, so an alpha blend would leave the veil unchanged; Replace
    // writes its zeros over the veil's 0.7 alpha.
    hole->drawDot({ 320, 300 }, 90, { 0, 0, 0, 0 });
    veil->clear(0, 0, 0, 0.7f);
    veil->drawNode(*hole);
    // Drawing counts y from the bottom and pixelAt from the top, so the centre at y 300 is read at
    // row 960 - 300 = 660. The next probe is 80 to the right, still inside the radius of 90.
    EXPECT_EQ(veil->pixelAt(320, 960 - 300).a, 0);
    EXPECT_EQ(veil->pixelAt(320 + 80, 960 - 300).a, 0);
    // 0.7 * 255 is 178.5, so the tolerance of 1 accepts 178 or 179.
    EXPECT_NEAR(veil->pixelAt(100, 100).a, 0.7 * 255, 1);
    // 85 across and 85 up is about 120 from the centre: outside the circle, but inside the 180 x
    // 180 square around it. A hole cut as a square would fail here.
    EXPECT_NEAR(
        veil->pixelAt(320 + 85, 960 - 300 - 85).a, 0.7 * 255, 1); // the square's corner, off the circle
}

TEST_F(GlesRenderTexture, ALostContextKeepsThePictureAndDrawsOnOverIt)
{
    const auto drawing = std::make_shared<sk::GlesTextureDrawing>();
    const sk::ScopedTextureDrawing installed(drawing);
    const auto target = sk::RenderTexture::create(kWidth, kHeight);
    ASSERT_NE(target, nullptr);
    const auto left = sk::DrawNode::create();
    left->drawDot({ 60, 120 }, 30, { 0, 1, 0, 1 });
    target->clear(1, 0, 0, 1);
    target->drawNode(*left);

    // The old context is destroyed before the new one is made, so the GL objects that held the
    // target's picture go with it.
    context_.reset();
    context_ = sk::EglPbufferContext::create({ 16, 16 });
    ASSERT_NE(context_, nullptr);
    // Restoring needs the new context to exist and has to come before the next draw into the
    // target.
    drawing->restoreGraphics();
    const auto right = sk::DrawNode::create();
    right->drawDot({ 260, 120 }, 30, { 0, 0, 1, 1 });
    target->drawNode(*right);

    // The three probes cover the dot drawn before the loss, the dot drawn after it, and the red
    // clear at a point that neither dot reaches.
    EXPECT_TRUE(colorNear(target->pixelAt(60, kHeight - 120), kGreen)) << "the first drawing was lost";
    EXPECT_TRUE(colorNear(target->pixelAt(260, kHeight - 120), kBlue));
    EXPECT_TRUE(colorNear(target->pixelAt(160, 20), kRed));
}

} // namespace
