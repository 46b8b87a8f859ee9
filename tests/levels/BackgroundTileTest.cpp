// The chapter backgrounds scroll tile after tile, so each must meet itself: the
// step from its last row to its first may be no larger than the steps between
// its own neighbouring rows.
#include "tests/levels/RgbaImage.h"
#include "tests/levels/ShippedContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Mean absolute channel difference between rows a and b.
double rowStep(const SDL_Surface& image, int a, int b)
{
    const auto* pixels = static_cast<const uint8_t*>(image.pixels);
    const uint8_t* ra = pixels + a * image.pitch;
    const uint8_t* rb = pixels + b * image.pitch;
    long sum = 0;
    for (int i = 0; i < image.w * 4; ++i)
        if (i % 4 != 3) sum += std::abs(ra[i] - rb[i]);
    return static_cast<double>(sum) / (image.w * 3);
}

using BackgroundTile = ShippedContent;

TEST_F(BackgroundTile, EveryChapterMeetsItselfAtTheWrap)
{
    const std::string folder = sourceDir() + "assets/bg/";
    for (int chapter = 1; chapter <= 8; ++chapter) {
        for (const char* variant : { "", "_blur" }) {
            const std::string name = "bg_" + std::to_string(chapter) + variant + ".jpg";
            SCOPED_TRACE(name);
            const Surface image = loadRgba(folder + name);
            ASSERT_TRUE(image) << IMG_GetError();
            std::vector<double> steps;
            for (int y = 0; y + 1 < image->h; ++y)
                steps.push_back(rowStep(*image, y, y + 1));
            std::ranges::sort(steps);
            const double usual = steps[steps.size() * 9 / 10];
            EXPECT_LE(rowStep(*image, image->h - 1, 0), 2 * usual + 1);
        }
    }
}

} // namespace
