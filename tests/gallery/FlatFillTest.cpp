// The screens that cover the whole map draw their own backing, in the look of the rest of the
// game (candy stripes, sky strips, cards): no single flat colour fills a large part of what
// they show. A flat fill is one exact colour, so the frame is counted colour by colour as the
// software renderer drew it, inside the 640 x 960 design area (the filler bars around it are
// the scene's).
#include "engine/render/OffscreenRenderer.h"
#include "tests/gallery/GalleryScreens.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_map>

namespace {

// More of the design area than this in one colour reads as a plain fill.
constexpr double kLargestFlatShare = 0.2;

struct Case {
    const char* screen; // a gallery screen
    sk::Size shape;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.screen << " at " << c.shape.width << "x" << c.shape.height;
}

const GalleryScreen* galleryScreen(const std::string& name)
{
    for (const GalleryScreen& screen : galleryScreens())
        if (name == screen.name) return &screen;
    return nullptr;
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const char* screen : { "role", "pet-store", "achievements" })
        for (const sk::Size shape : kGalleryShapes)
            cases.push_back({ screen, shape });
    return cases;
}

// The share of the design area's pixels taken by its most common colour.
double largestColourShare(SDL_Surface* frame, sk::Size shape)
{
    const float scale = std::min(shape.width / 640, shape.height / 960);
    const int width = static_cast<int>(640 * scale), height = static_cast<int>(960 * scale);
    const int left = (frame->w - width) / 2, top = (frame->h - height) / 2;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    std::unordered_map<uint32_t, long> counts;
    for (int y = top; y < top + height; ++y) {
        const auto* row
            = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = left; x < left + width; ++x)
            ++counts[row[x]];
    }
    SDL_FreeSurface(rgba);
    long largest = 0;
    for (const auto& [colour, count] : counts)
        largest = std::max(largest, count);
    return double(largest) / (double(width) * height);
}

class FlatFillTest : public GalleryDriver, public testing::WithParamInterface<Case> { };

TEST_P(FlatFillTest, NoFlatColourFillsTheScreen)
{
    const GalleryScreen* screen = galleryScreen(GetParam().screen);
    ASSERT_NE(screen, nullptr);
    shape = GetParam().shape;
    screen->reach(*this);
    sk::OffscreenRenderer renderer(shape);
    harness.setRenderer(&renderer);
    harness.runFrames(1);
    harness.setRenderer(nullptr);
    EXPECT_LE(largestColourShare(renderer.getSurface(), shape), kLargestFlatShare);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FlatFillTest, testing::ValuesIn(allCases()), [](const testing::TestParamInfo<Case>& info) {
        std::string name = std::string(info.param.screen) + "_" + std::to_string(int(info.param.shape.width))
            + "x" + std::to_string(int(info.param.shape.height));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
