/*
 * Tests the way from source pictures to a packed sheet and its frame list. packRects is checked
 * for spacing, bounds and repeatable results, buildSheet for trimming, offsets and copied pixels,
 * and writeFrameList for its order and keys. Pictures are generated with a tag in the red channel,
 * so a pixel found in the sheet can be traced back to its source frame.
 */
#include "tools/contentkit/SheetBuilder.h"
#include "tools/contentkit/FrameListWriter.h"
#include "tools/contentkit/RectPacker.h"

#include <gtest/gtest.h>

using namespace contentkit;

namespace {

// Pixels outside the opaque rect keep the image's initial values; an empty rect writes nothing at
// all.
Image filled(int w, int h, Rect opaque, uint8_t tag)
{
    Image image(w, h);
    for (int y = opaque.y; y < opaque.y + opaque.h; ++y)
        for (int x = opaque.x; x < opaque.x + opaque.w; ++x) {
            uint8_t* p = image.at(x, y);
            p[0] = tag;
            p[3] = 255;
        }
    return image;
}

// One separated axis is enough, and a distance of exactly gap passes. With a at x 3, width 10 and
// a gap of 3, b may start at x 16 but at 15 needs separate rows.
bool apart(const Rect& a, const Rect& b, int gap)
{
    return a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x || a.y + a.h + gap <= b.y
        || b.y + b.h + gap <= a.y;
}

TEST(RectPacker, PlacesEveryRectInsideWithPaddingAndNoOverlap)
{
    std::vector<Rect> sizes;
    // Fixed arithmetic gives 40 different sizes that are the same on each run, with widths from 10
    // to 99 and heights from 8 to 77; i = 1 gives 47 x 61.
    for (int i = 0; i < 40; ++i)
        sizes.push_back({ 0, 0, 10 + (i * 37) % 90, 8 + (i * 53) % 70 });
    for (bool pot : { true, false }) {
        const auto packed = packRects(sizes, { 3, 1024, pot });
        ASSERT_TRUE(packed);
        if (pot) {
            // A power of two shares no bit with the number below it, as in 256 & 255 = 0. Zero
            // would pass too, but the bounds checks below rule it out.
            EXPECT_EQ(packed->width & (packed->width - 1), 0);
            EXPECT_EQ(packed->height & (packed->height - 1), 0);
        }
        for (size_t i = 0; i < sizes.size(); ++i) {
            const Rect& r = packed->placed[i];
            EXPECT_EQ(r.w, sizes[i].w);
            EXPECT_EQ(r.h, sizes[i].h);
            EXPECT_GE(r.x, 3);
            EXPECT_GE(r.y, 3);
            EXPECT_LE(r.x + r.w + 3, packed->width);
            EXPECT_LE(r.y + r.h + 3, packed->height);
            // Comparing with earlier rects only is enough, since apart gives the same answer
            // either way round.
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(apart(r, packed->placed[j], 3)) << i << " and " << j;
        }
        // Packing the same input again must give identical placements.
        EXPECT_EQ(packed->placed, packRects(sizes, { 3, 1024, pot })->placed);
    }
}

TEST(RectPacker, FailsWhenAPieceCannotFit)
{
    // Padding counts on both edges: 61 + 2 + 2 = 65 is over 64, while the 60 below fits exactly.
    // Two 40s need 40 + 40 + 3 * 2 = 86 along one axis.
    EXPECT_FALSE(packRects({ { 0, 0, 61, 10 } }, { 2, 64, true }));
    EXPECT_FALSE(packRects({ { 0, 0, 40, 40 }, { 0, 0, 40, 40 } }, { 2, 64, true }));
    EXPECT_TRUE(packRects({ { 0, 0, 60, 60 } }, { 2, 64, true }));
}

TEST(SheetBuilder, TrimsAndKeepsWholePixelCentreOffsets)
{
    // The offset runs from the picture's centre to the trimmed rect's centre. For the trim at 2, 1
    // of size 4 x 2 the centre is 4, 2, so x is 4 - 10 = -6 and y is 5 - 2 = 3. An odd trim size
    // would put that centre on a half pixel in these even-sized pictures, hence the widened trims.
    struct Case {
        Rect opaque;
        Rect trim;
        int offsetX, offsetY;
    };
    // Source pictures are 20 × 10; offsets are y up.
    const Case cases[] = {
        { { 0, 0, 20, 10 }, { 0, 0, 20, 10 }, 0, 0 }, { { 2, 1, 4, 2 }, { 2, 1, 4, 2 }, -6, 3 },
        { { 3, 0, 5, 10 }, { 3, 0, 6, 10 }, -4, 0 }, // odd offset: one more column
        { { 15, 6, 5, 3 }, { 14, 6, 6, 4 }, 7, -3 }, // widened to the left and down
        { { 0, 0, 0, 0 }, { 9, 4, 2, 2 }, 0, 0 }, // fully transparent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opaque.x << "," << c.opaque.y);
        const auto sheet = buildSheet({ { "a.png", filled(20, 10, c.opaque, 9) } }, { 1, 64, false });
        ASSERT_TRUE(sheet);
        const FrameRecord& f = sheet->frames[0];
        EXPECT_EQ(f.rect.w, c.trim.w);
        EXPECT_EQ(f.rect.h, c.trim.h);
        EXPECT_EQ(f.offsetX, c.offsetX);
        EXPECT_EQ(f.offsetY, c.offsetY);
        EXPECT_EQ(f.sourceW, 20);
        EXPECT_EQ(f.sourceH, 10);
        // A transparent picture has no tagged pixel to look for. Otherwise dx and dy skip the
        // column or row added by widening, such as dx = 1 for the opaque rect at 15, 6.
        if (c.opaque.w > 0) {
            const int dx = c.opaque.x - c.trim.x, dy = c.opaque.y - c.trim.y;
            EXPECT_EQ(sheet->texture.at(f.rect.x + dx, f.rect.y + dy)[0], 9);
            EXPECT_EQ(sheet->texture.at(f.rect.x + dx, f.rect.y + dy)[3], 255);
        }
    }
}

TEST(SheetBuilder, CopiesEachFrameToItsRectAndRejectsRepeatedNames)
{
    std::vector<SourceFrame> frames;
    // Names run backwards, f6.png first, so the sorted result differs from the input order. The
    // opaque part is 2 smaller than its picture both ways, so trimming needs no widening and the
    // whole trimmed rect carries the tag.
    for (uint8_t i = 1; i <= 6; ++i)
        frames.push_back({ "f" + std::to_string(7 - i) + ".png", filled(8 + i, 6, { 1, 1, 6 + i, 4 }, i) });
    const auto sheet = buildSheet(frames, { 2, 256, true });
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const FrameRecord& f = sheet->frames[i];
        EXPECT_EQ(f.name, "f" + std::to_string(i + 1) + ".png");
        // Source i was named 7 - i, so sorted frame 0, f1.png, holds tag 6.
        const uint8_t tag = static_cast<uint8_t>(6 - i);
        for (int y = 0; y < f.rect.h; ++y)
            for (int x = 0; x < f.rect.w; ++x)
                ASSERT_EQ(sheet->texture.at(f.rect.x + x, f.rect.y + y)[0], tag);
    }
    frames.push_back({ "f1.png", filled(4, 4, { 0, 0, 4, 4 }, 1) });
    EXPECT_FALSE(buildSheet(frames, { 2, 256, true }));
}

TEST(FrameListWriter, WritesSortedFramesWithEveryKey)
{
    const std::vector<FrameRecord> frames {
        { "b<1>.png", { 5, 6, 7, 8 }, -1, 2, 30, 40 },
        { "a.png", { 1, 2, 3, 4 }, 0, 0, 3, 4 },
    };
    const std::string text = writeFrameList("sheet.png", frames);
    EXPECT_NE(text.find("<key>texture</key>\n\t<string>sheet.png</string>"), std::string::npos);
    const auto a = text.find("<key>a.png</key>");
    const auto b = text.find("<key>b&lt;1&gt;.png</key>");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
    // Searching from b's key onwards keeps the values of a.png, which is written earlier, from
    // matching.
    const std::string second = text.substr(b);
    for (const char* entry : { "<key>x</key>\n\t\t\t<integer>5</integer>",
             "<key>h</key>\n\t\t\t<integer>8</integer>", "<key>offsetX</key>\n\t\t\t<integer>-1</integer>",
             "<key>offsetY</key>\n\t\t\t<integer>2</integer>",
             "<key>sourceW</key>\n\t\t\t<integer>30</integer>",
             "<key>sourceH</key>\n\t\t\t<integer>40</integer>", "<key>rotated</key>\n\t\t\t<false/>" })
        EXPECT_NE(second.find(entry), std::string::npos) << entry;
}

} // namespace
