// The window backend, on SDL's dummy video driver: it draws (and clips) the frame
// the offscreen backend draws, and maps window points into the fitted frame.

#include "tests/render/PictureTest.h"

#include "engine/render/WindowRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Panel.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <vector>

namespace {

// Runs the window renderer on a hidden window and compares it with the offscreen one. One test
// draws a single scene through both, saves a screenshot from each and compares the pixels; the
// other checks how window points turn into frame points as the window's shape changes. The window
// is made before each test and outlives the renderers built on it, which are local to the test
// bodies.
class WindowBackend : public PictureTest {
protected:
    void SetUp() override
    {
        // SDL reads the hint when the video subsystem starts, so it has to be set first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 320, 960, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window_) << SDL_GetError();
    }

    void TearDown() override
    {
        // TearDown also runs after SetUp skipped or failed, when there may be no window.
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window_ = nullptr;
};

TEST_F(WindowBackend, DrawsTheSameFrameAsTheOffscreenBackend)
{
    const auto layer = sk::Layer::create();
    const auto patch = sk::LayerColor::create({ 10, 200, 30, 255 }, 100, 60);
    patch->setPosition(40, 700);
    layer->addChild(patch);
    // A clipping panel whose child overhangs it on every side.
    const auto clip = sk::Panel::create();
    clip->setPosition(300, 200);
    clip->setContentSize({ 80, 80 });
    clip->setClippingEnabled(true);
    const auto overhang = sk::LayerColor::create({ 200, 40, 90, 255 }, 200, 200);
    // The panel covers 300 to 380 by 200 to 280, and the child would cover 240 to 440 by 140 to
    // 340. The point (290, 240) is inside the child but outside the panel, so it stays black only
    // if clipping works.
    overhang->setPosition(-60, -60);
    clip->addChild(overhang);
    layer->addChild(clip);
    drawAlone(layer);
    EXPECT_EQ(at({ 340, 240 }), (sk::Color4B { 200, 40, 90, 255 }));
    EXPECT_EQ(at({ 290, 240 }), kBlack);
    const std::string offscreenShot = harness.dataDir() + "/offscreen.png";
    // Taken before the harness switches to the window renderer, while the offscreen frame is still
    // the one just drawn.
    ASSERT_TRUE(renderer.saveScreenshot(offscreenShot));

    {
        sk::WindowRenderer window(window_, { 640, 960 });
        ASSERT_TRUE(window.isReady());
        harness.setRenderer(&window);
        harness.runFrames(2); // the second frame after one was shown
        ASSERT_TRUE(window.saveScreenshot(harness.dataDir() + "/window.png"));
        // The harness must let go of the renderer before the block ends and destroys it.
        harness.setRenderer(nullptr);
    }

    SDL_Surface* a = IMG_Load(offscreenShot.c_str());
    SDL_Surface* b = IMG_Load((harness.dataDir() + "/window.png").c_str());
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    // Comparing bytes means something only when both pictures have the same size and pixel format.
    ASSERT_EQ(a->format->format, b->format->format);
    bool same = true;
    for (int y = 0; y < a->h && same; ++y) {
        // Each surface steps by its own pitch, since rows may be padded.
        same = std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                   static_cast<uint8_t*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4)
            == 0;
    }
    EXPECT_TRUE(same);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST_F(WindowBackend, WindowPointsMapIntoTheFittedFrame)
{
    sk::WindowRenderer window(window_, { 640, 960 });
    ASSERT_TRUE(window.isReady());
    // A 320 x 960 window shows the frame at half size, 240 points below its top.
    const std::vector<std::pair<sk::Vec2, sk::Vec2>> cases = {
        { { 0, 240 }, { 0, 0 } },
        { { 160, 480 }, { 320, 480 } },
        { { 320, 720 }, { 640, 960 } },
        { { 100, 100 }, { 200, -280 } },
    };
    // The mapping is (x x 2, (y - 240) x 2). A point in the bar is not clamped: y = 100 gives
    // -280, above the frame.
    for (const auto& [windowPoint, framePoint] : cases)
        EXPECT_EQ(window.windowToFrame(windowPoint), framePoint);

    // The same renderer must follow the new size without drawing a frame. The height now limits
    // the scale to 1, leaving bars of (1280 - 640) / 2 = 320.
    SDL_SetWindowSize(window_, 1280, 960); // wider: bars at the sides
    EXPECT_EQ(window.windowToFrame({ 320, 0 }), sk::Vec2(0, 0));
    EXPECT_EQ(window.windowToFrame({ 640, 480 }), sk::Vec2(320, 480));
}

} // namespace
