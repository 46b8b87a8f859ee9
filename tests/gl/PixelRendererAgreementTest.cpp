// The phone build's software drawing (PixelRenderer, which render textures use everywhere) and
// the desktop's SDL software renderer draw the game's real scenes alike, by the same measure as
// the GL renderer is held to.
#include "engine/render/PixelRenderer.h"
#include "tests/gl/GlesFixture.h"

namespace {

class PixelRendererAgreement : public GlesFixture {
protected:
    static constexpr sk::Size kFrame { 640, 960 };
    void SetUp() override { startRenderers(kFrame); }

    testing::AssertionResult agrees(const std::string& name)
    {
        sk::PixelRenderer pixels(kFrame);
        drawWith(pixels);
        drawWith(*software);
        return picturesAgree(pictureOf(pixels), pictureOf(*software), "pixel-" + name);
    }
};

TEST_F(PixelRendererAgreement, HomeScreen)
{
    showHome(kFrame);
    EXPECT_TRUE(agrees("home"));
}

TEST_F(PixelRendererAgreement, LevelRunWithParticlesAndShots)
{
    ASSERT_NO_FATAL_FAILURE(showLevelRunWithParticles(kFrame));
    EXPECT_TRUE(agrees("level-run"));
}

TEST_F(PixelRendererAgreement, DialogOverAClippedScrollView)
{
    ASSERT_NO_FATAL_FAILURE(showDialogOverScrollView(kFrame));
    EXPECT_TRUE(agrees("dialog-over-scroll-view"));
}

TEST_F(PixelRendererAgreement, RenderTextureOfTurnedPicturesAndAdditiveShapes)
{
    ASSERT_NO_FATAL_FAILURE(showRenderTexture(kFrame));
    EXPECT_TRUE(agrees("render-texture"));
}

} // namespace
