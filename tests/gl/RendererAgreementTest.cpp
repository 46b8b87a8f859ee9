// The GL renderer and the software renderer draw the same scenes alike, at the design size and
// at a tall phone size: the start screen, a level run in flight (additive particles, shots), a
// dialog over the map's clipped scroll view, the guide's spotlight and a render texture.
#include "tests/gl/GlesFixture.h"

namespace {

class RendererAgreement : public GlesFixture, public testing::WithParamInterface<sk::Size> {
protected:
    void SetUp() override { startRenderers(GetParam()); }
    std::string named(const std::string& scene) const { return scene + "-" + sizeName(GetParam()); }
};

TEST_P(RendererAgreement, HomeScreen)
{
    showHome(GetParam());
    EXPECT_TRUE(bothAgree(named("home")));
}

TEST_P(RendererAgreement, LevelRunWithParticlesAndShots)
{
    ASSERT_NO_FATAL_FAILURE(showLevelRunWithParticles(GetParam()));
    EXPECT_TRUE(bothAgree(named("level-run")));
}

TEST_P(RendererAgreement, DialogOverAClippedScrollView)
{
    ASSERT_NO_FATAL_FAILURE(showDialogOverScrollView(GetParam()));
    EXPECT_TRUE(bothAgree(named("dialog-over-scroll-view")));
}

TEST_P(RendererAgreement, TipSpotlight)
{
    ASSERT_NO_FATAL_FAILURE(showTipSpotlight(GetParam()));
    EXPECT_TRUE(bothAgree(named("tip-spotlight")));
}

TEST_P(RendererAgreement, RenderTextureOfTurnedPicturesAndAdditiveShapes)
{
    ASSERT_NO_FATAL_FAILURE(showRenderTexture(GetParam()));
    EXPECT_TRUE(bothAgree(named("render-texture")));
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, RendererAgreement,
    testing::Values(sk::Size { 640, 960 }, sk::Size { 1080, 2340 }),
    [](const testing::TestParamInfo<sk::Size>& info) { return sizeName(info.param); });

} // namespace

namespace {

class GlesScenes : public GlesFixture {
protected:
    static constexpr sk::Size kFrame { 640, 960 };
    void SetUp() override { startRenderers(kFrame); }
};

// The phone lost its context: a new one is made, the renderer restores everything it needs from
// what the engine kept, and the same frame comes out.
TEST_F(GlesScenes, ContextLossThenRestoreDrawsTheSamePicture)
{
    showHome(kFrame);
    drawWith(*gl);
    const Picture before = pictureOf(*gl);
    context.reset();
    context = sk::EglPbufferContext::create(kFrame);
    ASSERT_NE(context, nullptr);
    gl->restoreGraphics();
    ASSERT_TRUE(gl->isReady());
    drawWith(*gl);
    const Picture after = pictureOf(*gl);
    EXPECT_TRUE(before.rgba == after.rgba) << picturesAgree(before, after, "context-restore").message();
    EXPECT_GT(gl->getStats().batches, 1u);
}

TEST_F(GlesScenes, PictureMovedByThreePixels)
{
    showHome(kFrame);
    drawWith(*gl);
    drawWith(*software);
    Picture moved = pictureOf(*gl);
    const size_t row = moved.rgba.size() / static_cast<size_t>(moved.height);
    moved.rgba.erase(moved.rgba.begin(), moved.rgba.begin() + static_cast<std::ptrdiff_t>(3 * row));
    moved.rgba.resize(row * static_cast<size_t>(moved.height), 0);
    EXPECT_FALSE(picturesAgree(moved, pictureOf(*software), "fault-moved"));
}

} // namespace
