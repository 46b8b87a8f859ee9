// Nine-sliced pictures: cap insets count in the untrimmed picture, so a frame the
// sheet packer trimmed stretches exactly as its untrimmed picture does.

#include "tests/render/PictureTest.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Image.h"

namespace {

// A 12 x 12 picture cut by cap insets (3, 3, 6, 6): red corners, green edges, a blue
// middle. Its two left columns and two top rows are transparent.
constexpr sk::Rect kCapInsets { 3, 3, 6, 6 };

sk::Color4B picturePixel(int x, int y)
{
    if (x < 2 || y < 2) return { 0, 0, 0, 0 };
    const auto band = [](int v) { return v < 3 ? 0 : v < 9 ? 1 : 2; };
    const int middles = (band(x) == 1) + (band(y) == 1);
    return middles == 0 ? kRed : middles == 1 ? kGreen : kBlue;
}

class NineSlice : public PictureTest {
protected:
    NineSlice()
    {
        // The picture trimmed to its opaque 10 x 10, at (3, 1) of a sheet that is
        // white around it: offset (1, -1) from the untrimmed centre, y up.
        writePng("sheets/nine.png", 16, 16, [](int x, int y) {
            const bool inFrame = x >= 3 && x < 13 && y >= 1 && y < 11;
            return inFrame ? picturePixel(x - 3 + 2, y - 1 + 2) : kWhite;
        });
        writeFile("sheets/nine.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            "<key>texture</key><string>nine.png</string><key>frames</key><dict>"
                + sheetFrameEntry("panel_trimmed.png", 3, 1, 10, 10, 1, -1, 12, 12, false)
                + "</dict></dict></plist>");
    }
};

struct Probe {
    const char* where;
    // In the image's points from its top left corner (24 x 24, corners 3 x 3).
    float x, y;
    sk::Color4B colour;
};

TEST_F(NineSlice, TrimmedFrameStretchesLikeItsUntrimmedPicture)
{
    ASSERT_TRUE(sk::SpriteFrameCache::shared().addSpriteFramesWithFile("sheets/nine.plist"));
    // Sharp texels, so a probe sees one source pixel.
    sk::TextureCache::shared().addImage("sheets/nine.png")->setAliasTexParameters();
    const Probe probes[] = {
        { "transparent corner", 1, 1, kBlack },
        { "transparent left strip", 1, 12, kBlack },
        { "transparent top strip", 12, 1, kBlack },
        { "top left corner", 2.5f, 2.5f, kRed },
        { "left edge", 2.5f, 12, kGreen },
        { "top edge", 12, 2.5f, kGreen },
        { "middle", 12, 12, kBlue },
        { "top right corner", 22.5f, 2.5f, kRed },
        { "right edge", 22.5f, 12, kGreen },
        { "bottom left corner", 2.5f, 22.5f, kRed },
        { "bottom edge, at the corner", 20.5f, 22.5f, kGreen },
        { "bottom right corner, at the edge", 21.5f, 22.5f, kRed },
        { "bottom right corner", 23.5f, 23.5f, kRed },
    };
    const auto image = sk::Image::create();
    image->loadTexture("panel_trimmed.png", sk::TextureResType::Plist);
    image->setScale9Enabled(true);
    image->setCapInsets(kCapInsets);
    image->setContentSize({ 24, 24 });
    image->setAnchorPoint({ 0, 0 });
    image->setPosition(100, 100);
    image->setScale(10);
    drawAlone(image);
    for (const Probe& p : probes)
        EXPECT_EQ(at({ 100 + 10 * p.x, 100 + 10 * (24 - p.y) }), p.colour) << p.where;
}

} // namespace
