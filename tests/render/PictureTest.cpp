/*
 * Runs a director that draws into an offscreen renderer, and gives tests the means to write
 * picture and text files, draw one frame and read its pixels back. Files go under the harness's
 * data directory, which the constructor makes the resource root, so a test loads them by the
 * relative name it wrote. The order is write, drawAlone, then at, which reads whatever the
 * renderer holds from the latest frame.
 */
#include "tests/render/PictureTest.h"

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

PictureTest::PictureTest(sk::Size frame)
    : harness(frame)
    , renderer(frame)
{
    sk::FileUtils::shared().setResourceRoots({ harness.dataDir() });
    harness.setRenderer(&renderer);
}

PictureTest::~PictureTest()
{
    // The renderer is declared after the harness and so is destroyed first; detaching it here
    // keeps the harness from holding a dangling pointer.
    harness.setRenderer(nullptr);
    // The shared caches outlive a fixture, and fixtures reuse names: "white.png" is 4 x 4 in one
    // and 10 x 10 in another.
    sk::SpriteFrameCache::purge();
    sk::TextureCache::purge();
    sk::FileUtils::purge();
}

std::string PictureTest::writePng(
    const std::string& name, int w, int h, const std::function<sk::Color4B(int x, int y)>& paint) const
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, not by w * 4, because SDL may pad them.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const sk::Color4B c = paint(x, y);
            row[x * 4 + 0] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
        }
    }
    const std::string path = harness.dataDir() + "/" + name;
    // The name may hold a folder, as "sheets/nine.png" does.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return path;
}

void PictureTest::writeFile(const std::string& name, const std::string& text) const
{
    const std::string path = harness.dataDir() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

void PictureTest::drawAlone(sk::Node* node)
{
    harness.show(node);
    harness.runFrames(1);
}

sk::Color4B PictureTest::at(sk::Vec2 designPoint)
{
    const sk::Vec2 pixel = harness.director().getDesignToFrameTransform().apply(designPoint);
    // Rounds down, since a plain cast would pull -0.4 to pixel 0. In a 720 x 1280 frame, design
    // (320, 480) becomes pixel (360, 640).
    return renderer.pixelAt(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
}

std::string sheetFrameEntry(const std::string& name, int x, int y, int w, int h, int offsetX, int offsetY,
    int sourceW, int sourceH, bool rotated)
{
    const auto integer = [](const char* key, int v) {
        return "<key>" + std::string(key) + "</key><integer>" + std::to_string(v) + "</integer>";
    };
    return "<key>" + name + "</key><dict>" + integer("x", x) + integer("y", y) + integer("w", w)
        + integer("h", h) + integer("offsetX", offsetX) + integer("offsetY", offsetY)
        + integer("sourceW", sourceW) + integer("sourceH", sourceH) + "<key>rotated</key>"
        + (rotated ? "<true/>" : "<false/>") + "</dict>";
}

::testing::AssertionResult colorNear(sk::Color4B actual, sk::Color4B expected, int tolerance)
{
    const auto near = [tolerance](uint8_t a, uint8_t b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)
        && near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    // The unary plus promotes each channel to int, so it prints as a number rather than a
    // character.
    return ::testing::AssertionFailure() << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                         << ", " << +actual.a << "), expected (" << +expected.r << ", "
                                         << +expected.g << ", " << +expected.b << ", " << +expected.a << ")";
}
