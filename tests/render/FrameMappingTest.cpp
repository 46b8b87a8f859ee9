// A tall phone frame: the no-border design area is cut at the sides, and design
// points land where the scale and the visible origin put them.

#include "tests/render/PictureTest.h"

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <vector>

namespace {

// 720 x 1280 shows design x 50..590 at 4/3 pixels per point.
class TallFrame : public PictureTest {
protected:
    TallFrame()
        : PictureTest({ 720, 1280 })
    {
    }
};

struct Patch {
    sk::Rect design;
    sk::Color4B color;
    int pixelX, pixelY; // a frame pixel inside it
};

TEST_F(TallFrame, DesignPointsMapThroughScaleAndVisibleOrigin)
{
    EXPECT_EQ(harness.director().getVisibleOrigin(), sk::Vec2(50, 0));
    const std::vector<Patch> patches = {
        { { 50, 0, 20, 20 }, kRed, 5, 1275 }, // the visible lower-left corner
        { { 580, 940, 10, 20 }, kGreen, 713, 5 }, // the visible upper-right corner
        { { 310, 470, 20, 20 }, kBlue, 360, 640 }, // the design centre is the frame centre
    };
    const auto layer = sk::Layer::create();
    for (const Patch& p : patches) {
        const auto patch = sk::LayerColor::create(p.color, p.design.size.width, p.design.size.height);
        patch->setPosition(p.design.origin);
        layer->addChild(patch);
    }
    const auto cutOff = sk::LayerColor::create(kWhite, 40, 960); // left of the visible area
    layer->addChild(cutOff);
    drawAlone(layer);

    for (const Patch& p : patches)
        EXPECT_TRUE(colorNear(renderer.pixelAt(p.pixelX, p.pixelY), p.color)) << p.pixelX << ", " << p.pixelY;
    // Patch edges: design x 70 is pixel 26.7, design y 20 is row 1253.3.
    EXPECT_TRUE(colorNear(renderer.pixelAt(25, 1256), kRed));
    EXPECT_TRUE(colorNear(renderer.pixelAt(28, 1256), kBlack));
    EXPECT_TRUE(colorNear(renderer.pixelAt(5, 1251), kBlack));
    EXPECT_TRUE(colorNear(renderer.pixelAt(0, 600), kBlack));
}

TEST_F(TallFrame, ScreenshotIsAFrameSizedPng)
{
    const auto layer = sk::Layer::create();
    const auto patch = sk::LayerColor::create(kRed, 100, 100);
    patch->setPosition(270, 430);
    layer->addChild(patch);
    drawAlone(layer);

    const std::string path = harness.dataDir() + "/shot.png";
    ASSERT_TRUE(renderer.saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    const auto* centre = static_cast<const uint8_t*>(shot->pixels) + 640 * shot->pitch + 360 * 4;
    EXPECT_TRUE(colorNear({ centre[0], centre[1], centre[2], centre[3] }, kRed));
    SDL_FreeSurface(shot);

    EXPECT_FALSE(renderer.saveScreenshot(harness.dataDir() + "/no/such/dir/shot.png"));
}

} // namespace
