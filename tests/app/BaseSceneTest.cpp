// The design area centred on every frame, with filler bars only in the gaps that show.
#include "tests/app/AppFixture.h"

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "ui/base/BaseScene.h"

#include <string>
#include <vector>

namespace {

// The expected state of one filler sprite in the scene's own coordinates. Rows are compared with
// the scene's bars by index, so their order must follow the order of the sprites among its
// children.
struct Bar {
    // Anchor and position pin a bar to an edge of the area: anchor (0, 0) at (0, 960) grows up
    // from the top edge, anchor (0, 1) at (0, 0) hangs down from the bottom one. Stretching then
    // moves only the outer edge.
    sk::Vec2 anchor;
    sk::Vec2 position;
    // An 89-point gap keeps scale 1, and the 160-point picture runs past the screen edge; a
    // 533.33-point gap gives 533.33 / 160 = 3.3333.
    sk::Vec2 scale;
};

struct Screen {
    sk::Size frame;
    // Half of the design size beyond 640 x 960: at 1080 x 2340 the design is 924.44 x 1386.67, so
    // x is 284.44 / 2 = 142.22 and y is 426.67 / 2 = 213.33.
    sk::Vec2 scenePosition;
    std::string picture; // of the light set
    std::vector<Bar> bars;
};

const Screen kScreens[] = {
    { { 640, 960 }, { 0, 0 }, "", {} },
    // 640 x 1138 visible: the area sits 89 points above the bottom edge.
    { { 640, 1138 }, { 59.33f, 89 }, "ui/bg_heng.jpg",
        { { { 0, 0 }, { 0, 960 }, { 1, 1 } }, { { 0, 1 }, { 0, 0 }, { 1, 1 } } } },
    // Gaps of 213.3 points stretch the 160-point pictures.
    { { 1080, 2340 }, { 142.22f, 213.33f }, "ui/bg_heng.jpg",
        { { { 0, 0 }, { 0, 960 }, { 1.3333f, 1.3333f } }, { { 0, 1 }, { 0, 0 }, { 1.3333f, 1.3333f } } } },
    // A wide frame: bars left and right, stretched across their gaps only.
    { { 1280, 720 }, { 533.33f, 800 }, "ui/bg_shu.jpg",
        { { { 1, 0 }, { 0, 0 }, { 3.3333f, 1 } }, { { 0, 0 }, { 640, 0 }, { 3.3333f, 1 } } } },
};

// Finds direct children only and keeps their order. The pointers are borrowed, so the scene must
// outlive the result.
std::vector<sk::Sprite*> fillerBars(const sk::Node& scene)
{
    std::vector<sk::Sprite*> bars;
    for (const auto& child : scene.getChildren()) {
        if (auto* sprite = dynamic_cast<sk::Sprite*>(child.get())) bars.push_back(sprite);
    }
    return bars;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    // The length test has to come first: for a shorter text the unsigned subtraction would wrap
    // round and compare would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(AppTest, SceneCentresTheAreaAndFillsOnlyVisibleGaps)
{
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.frame.width << "x" << screen.frame.height);
        // BaseScene::create takes no size, so the frame must be launched before the scene is made.
        launch(screen.frame);
        const sk::RefPtr<BaseScene> scene = BaseScene::create();
        ASSERT_TRUE(scene);
        EXPECT_NEAR(scene->getPositionX(), screen.scenePosition.x, 0.01f);
        EXPECT_NEAR(scene->getPositionY(), screen.scenePosition.y, 0.01f);
        const std::vector<sk::Sprite*> bars = fillerBars(*scene);
        // This stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(bars.size(), screen.bars.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            const Bar& expected = screen.bars[i];
            EXPECT_TRUE(endsWith(bars[i]->getTexture()->getPath(), screen.picture));
            EXPECT_EQ(bars[i]->getZOrder(), BaseScene::kFillerBarZOrder);
            EXPECT_EQ(bars[i]->getAnchorPoint(), expected.anchor);
            EXPECT_EQ(bars[i]->getPosition(), expected.position);
            EXPECT_NEAR(bars[i]->getScaleX(), expected.scale.x, 0.001f);
            EXPECT_NEAR(bars[i]->getScaleY(), expected.scale.y, 0.001f);
        }
        exitApplication();
    }
}

TEST_F(AppTest, SceneWithoutLightBarsUsesTheBlackPictures)
{
    launch({ 640, 1138 });
    const sk::RefPtr<BaseScene> scene = BaseScene::create(false);
    const std::vector<sk::Sprite*> bars = fillerBars(*scene);
    ASSERT_EQ(bars.size(), 2u);
    for (const sk::Sprite* bar : bars)
        EXPECT_TRUE(endsWith(bar->getTexture()->getPath(), "ui/bg_heng_black.jpg"));
}

bool isBlack(sk::Color4B c)
{
    // Channels up to 7 still count as black, which leaves room for small rounding; alpha is
    // ignored.
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// Rows of a frame drawn offscreen: bar rows show the picture, the area stays black.
TEST_F(AppTest, BarsShowAboveAndBelowTheAreaOnTallFramesOnly)
{
    const struct {
        sk::Size frame;
        // At 720 x 1280 a point is 720 / 640 = 1.125 pixels and each gap is 88.89 points, so 88.89
        // * 1.125 = 100 rows.
        int gapRows; // pixel rows of each bar's gap
    } frames[] = { { { 720, 1280 }, 100 }, { { 640, 960 }, 0 } };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.gapRows);
        sk::OffscreenRenderer renderer(f.frame);
        launch(f.frame);
        harness.setRenderer(&renderer);
        harness.director().replaceScene(BaseScene::create());
        harness.runFrames(1);
        const int width = static_cast<int>(f.frame.width);
        const int height = static_cast<int>(f.frame.height);
        for (const int x : { 0, width / 2, width - 1 }) {
            // Every fourth row still straddles both edges of the area: rows 96 and 100 at one end,
            // 1176 and 1180 at the other.
            for (int y = 0; y < height; y += 4) {
                // With gapRows 0 both comparisons fail for every row, so the whole 640 x 960 frame
                // has to be black.
                const bool inBar = y < f.gapRows || y >= height - f.gapRows;
                ASSERT_EQ(isBlack(renderer.pixelAt(x, y)), !inBar) << "pixel " << x << "," << y;
            }
        }
        // The harness outlives the renderer, which is destroyed at the end of this pass, so it
        // must let go of the pointer first.
        harness.setRenderer(nullptr);
        exitApplication();
    }
}

} // namespace
