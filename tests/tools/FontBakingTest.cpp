/*
 * Checks glyph styling, blurring and the BMFont text output on inputs small enough to work out by
 * hand. Coverage squares go through styleGlyph and dilate, and single pixels of the result are
 * probed. The font writer is compared with one complete expected text, so any change to its field
 * order or spacing shows up here.
 */
#include "tools/contentkit/BmfontWriter.h"
#include "tools/contentkit/GlyphStyle.h"
#include "tools/contentkit/Image.h"

#include <gtest/gtest.h>

using namespace contentkit;

namespace {

// Coverage is 255 inside and 0 in a border of inset pixels; an inset of 0 fills the whole square.
Coverage square(int size, int inset)
{
    Coverage c { size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size, 0) };
    for (int y = inset; y < size - inset; ++y)
        for (int x = inset; x < size - inset; ++x)
            c.values[y * size + x] = 255;
    return c;
}

TEST(GlyphStyle, OutlineSurroundsTheFillAndShadowFallsBelowRight)
{
    GlyphStyle style;
    style.fillTop = { 255, 255, 255, 255 };
    style.fillBottom = style.fillTop;
    style.outline = { 0, 0, 255, 255 };
    style.outlineWidth = 2;
    style.shadow = { 0, 0, 0, 255 };
    style.shadowX = 3;
    style.shadowY = 3;
    const Image out = styleGlyph(square(6, 0), style, 0, 6);
    // The outline adds 2 on both sides and the shadow 3 on the right and below, which makes 13.
    // The fill therefore covers 2 to 7, the outline reaches from 0 to 9, and the shadow, cast by
    // the outlined shape, from 3 to 12.
    ASSERT_EQ(out.width, 6 + 4 + 3);
    ASSERT_EQ(out.height, 6 + 4 + 3);
    auto rgba = [&](int x, int y) { return std::vector<int>(out.at(x, y), out.at(x, y) + 4); };
    EXPECT_EQ(rgba(4, 4), (std::vector<int> { 255, 255, 255, 255 })); // fill
    EXPECT_EQ(rgba(1, 4), (std::vector<int> { 0, 0, 255, 255 })); // outline left of it
    EXPECT_EQ(rgba(4, 1), (std::vector<int> { 0, 0, 255, 255 })); // and above it
    EXPECT_EQ(rgba(11, 11), (std::vector<int> { 0, 0, 0, 255 })); // shadow
    EXPECT_LT(out.at(0, 0)[3], 64); // the outline's corner is round
    // Column 12 lies past the outline and row 0 above the shadow, so nothing is drawn here.
    EXPECT_EQ(out.at(12, 0)[3], 0);
}

TEST(GlyphStyle, GradientRunsOverTheGivenRowsForEveryGlyph)
{
    GlyphStyle style;
    style.fillTop = { 200, 0, 0, 255 };
    style.fillBottom = { 0, 0, 200, 255 };
    // A short glyph whose rows lie in the lower half of the font's gradient span.
    const Image out = styleGlyph(square(4, 0), style, -4, 4);
    // The span from -4 to 4 is 8 rows and row 0 lies 4 rows in, so both channels get half of 200.
    // Row 3 lies 7 rows in: red is 200 / 8 = 25 and blue 175.
    EXPECT_EQ(out.at(0, 0)[0], 100);
    EXPECT_EQ(out.at(0, 0)[2], 100);
    EXPECT_EQ(out.at(0, 3)[0], 25);
    EXPECT_EQ(out.at(0, 3)[2], 175);
}

TEST(GlyphStyle, DilateGrowsByTheRadiusWithASoftRim)
{
    const Coverage grown = dilate(square(1, 0), 2);
    ASSERT_EQ(grown.width, 5);
    EXPECT_EQ(grown.at(2, 2), 255);
    EXPECT_EQ(grown.at(0, 2), 255); // distance 2 = radius
    EXPECT_EQ(grown.at(1, 1), 255); // distance 1.41
    const int corner = grown.at(0, 0); // distance 2.83, outside the disc
    // The rim fades out over one pixel past the radius: 1 - (2.83 - 2) is about 0.17, and that
    // share of 255 rounds to 44.
    EXPECT_EQ(corner, 44);
}

TEST(BmfontWriter, WritesHeaderCharsByIdAndKernings)
{
    FontInfo info;
    info.face = "DejaVu Sans Bold";
    info.size = 48;
    info.bold = true;
    info.outline = 3;
    info.padding = 2;
    info.lineHeight = 60;
    info.base = 48;
    info.pageWidth = 256;
    info.pageHeight = 128;
    info.pageFile = "white_48.png";
    const std::string text
        = writeBmfont(info, { { 66, { 10, 0, 20, 30 }, -3, 5, 28 }, { 32, { 0, 0, 0, 0 }, 0, 0, 14 } },
            { { 86, 65, -2 }, { 65, 86, -3 } });
    // The characters and kerning pairs were passed in descending order and must come out
    // ascending. The padding of 2 appears as the spacing, while the padding field stays at zeros.
    const std::string expected
        = "info face=\"DejaVu Sans Bold\" size=48 bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 "
          "smooth=1 "
          "aa=1 padding=0,0,0,0 spacing=2,2 outline=3\n"
          "common lineHeight=60 base=48 scaleW=256 scaleH=128 pages=1 packed=0 alphaChnl=0 redChnl=0 "
          "greenChnl=0 "
          "blueChnl=0\n"
          "page id=0 file=\"white_48.png\"\n"
          "chars count=2\n"
          "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=14 page=0 chnl=15\n"
          "char id=66 x=10 y=0 width=20 height=30 xoffset=-3 yoffset=5 xadvance=28 page=0 chnl=15\n"
          "kernings count=2\n"
          "kerning first=65 second=86 amount=-3\n"
          "kerning first=86 second=65 amount=-2\n";
    EXPECT_EQ(text, expected);
}

TEST(Blur, WrapsRowsSoATileStaysSeamless)
{
    Image image(2, 8);
    for (int x = 0; x < 2; ++x) {
        image.at(x, 0)[0] = 240; // a bright line on the first row only
        image.at(x, 0)[3] = 255;
    }
    // With wrapping, row 7 is one step from row 0 across the seam, just as row 1 is. Without it,
    // row 7 is seven steps away and must get less light than row 1.
    const Image wrapped = blur(image, 0, 1, true);
    EXPECT_EQ(wrapped.at(0, 7)[0], wrapped.at(0, 1)[0]); // both neighbours of row 0 get the same light
    EXPECT_GT(wrapped.at(0, 7)[0], 0);
    const Image clamped = blur(image, 0, 1, false);
    EXPECT_GT(clamped.at(0, 1)[0], clamped.at(0, 7)[0]);
}

} // namespace
