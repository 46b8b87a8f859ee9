// Labels measure and draw with FreeType; SDL2_ttf drew them before. Both rasterisers read the
// bundled font and must agree on line heights, widths (which decide line breaking) and glyph
// pixels, at the sizes the game uses.
#include "tests/text/SdlTtfRasterizer.h"

#include "engine/io/DirectorySource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::vector<uint8_t> bundledFont()
{
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    auto bytes = sk::readRealFile(std::string(source ? source : ".") + "/assets/fonts/DejaVuSans.ttf");
    return bytes ? *bytes : std::vector<uint8_t> {};
}

const char* const kTexts[] = { "Level 12", "AVATAR WAVE", "Tap to start", "coins: 1,000", "fi ff Ty To", "Wj",
    " ", "x", "99%", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac 5" };
const int kSizes[] = { 12, 20, 24, 28, 32, 40 };

TEST(RasterizerAgreement, SameMetricsAndPixelsAsSdlTtf)
{
    const std::vector<uint8_t> font = bundledFont();
    ASSERT_FALSE(font.empty());
    for (const int size : kSizes) {
        auto freeType = sk::openFreeTypeRasterizer(font, size);
        auto sdl = sk::test::openSdlTtfRasterizer(font, size);
        ASSERT_TRUE(freeType && sdl);
        SCOPED_TRACE("size " + std::to_string(size));
        EXPECT_EQ(freeType->lineHeight(), sdl->lineHeight());
        for (const char* text : kTexts) {
            SCOPED_TRACE(text);
            const float width = sdl->width(text);
            EXPECT_EQ(freeType->width(text), width);
            const int w = static_cast<int>(width) + 4;
            const int h = static_cast<int>(sdl->lineHeight()) + 4;
            sk::RgbaCanvas a { w, h, std::vector<uint8_t>(size_t(w) * h * 4) };
            sk::RgbaCanvas b = a;
            freeType->drawLine(text, a, 2, 2);
            sdl->drawLine(text, b, 2, 2);
            int differing = 0;
            for (size_t i = 3; i < a.pixels.size(); i += 4)
                differing += a.pixels[i] != b.pixels[i];
            EXPECT_EQ(differing, 0);
        }
    }
}

} // namespace
