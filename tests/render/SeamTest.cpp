// Pictures on a tall phone frame draw without one-pixel seams: the software renderer copies
// upright quads into whole pixels, and quads meeting between two pixels once left a row or a
// column of the clear colour showing through — between the cells of a big picture (the splash
// sky, the filler bars) and between the pieces of a nine-slice frame (the dialogs).

#include "tests/render/PictureTest.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class TallPhone : public PictureTest {
protected:
    TallPhone()
        : PictureTest({ 1080, 2340 })
    {
    }

    // Frame pixels inside the sprite (one pixel in from its edges) that show the black
    // clear colour, scanned along three rows and three columns; "" when none.
    std::string uncoveredPixels(const sk::Sprite& sprite)
    {
        const sk::Rect box = sprite.getBoundingBox();
        const sk::AffineTransform toFrame = harness.director().getDesignToFrameTransform();
        const sk::Vec2 a = toFrame.apply(box.origin);
        const sk::Vec2 b = toFrame.apply(box.origin + sk::Vec2(box.size.width, box.size.height));
        const int left = std::max(0, int(std::ceil(std::min(a.x, b.x))) + 1);
        const int right = std::min(1080, int(std::floor(std::max(a.x, b.x))) - 1);
        const int top = std::max(0, int(std::ceil(std::min(a.y, b.y))) + 1);
        const int bottom = std::min(2340, int(std::floor(std::max(a.y, b.y))) - 1);
        std::string found;
        const auto check = [&](int x, int y) {
            if (colorNear(renderer.pixelAt(x, y), kBlack, 8) && found.size() < 200)
                found += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
        };
        for (const int quarter : { 1, 2, 3 }) {
            const int x = left + (right - left) * quarter / 4;
            const int y = top + (bottom - top) * quarter / 4;
            for (int row = top; row < bottom; ++row)
                check(x, row);
            for (int column = left; column < right; ++column)
                check(column, y);
        }
        return found;
    }
};

struct SeamCase {
    const char* name;
    int textureW, textureH; // the picture or sheet
    int frameY, frameW, frameH; // the frame's rows in it (a standalone picture: all of it)
    sk::Vec2 position; // design point of the sprite's centre
    sk::Vec2 scale;
};

// The top filler bar at 1080 x 2340 (640 x 160 grown by 4/3) and the splash sky (a
// 640 x 960 frame at the bottom of a 1024 x 2048 sheet, grown to cover the visible area).
const std::vector<SeamCase> kCases = {
    { "filler-bar", 640, 160, 0, 640, 160, { 320, 850.3f }, { 1.3333f, 1.3333f } },
    { "splash-sky", 1024, 2048, 1086, 640, 960, { 320.4f, 479.7f }, { 1.494f, 1.494f } },
};

TEST_F(TallPhone, LargePicturesCoverEveryPixelInside)
{
    for (const SeamCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string stem = std::string("seam/") + c.name;
        writePng(stem + ".png", c.textureW, c.textureH, [&c](int, int y) {
            return y >= c.frameY && y < c.frameY + c.frameH ? sk::Color4B { 250, 200, 230, 255 }
                                                            : sk::Color4B { 0, 0, 0, 0 };
        });
        writeFile(stem + ".plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist "
            "version=\"1.0\"><dict><key>texture</key><string>"
                + std::string(c.name) + ".png</string><key>frames</key><dict>"
                + sheetFrameEntry(stem, 0, c.frameY, c.frameW, c.frameH, 0, 0, c.frameW, c.frameH, false)
                + "</dict></dict></plist>");
        ASSERT_TRUE(sk::SpriteFrameCache::shared().addSpriteFramesWithFile(stem + ".plist"));
        const auto sprite = sk::Sprite::createWithSpriteFrameName(stem);
        ASSERT_TRUE(sprite);
        sprite->setPosition(c.position);
        sprite->setScale(c.scale.x, c.scale.y);
        drawAlone(sprite);
        EXPECT_EQ(uncoveredPixels(*sprite), "");
    }
}

// Two small pictures side by side, as a dialog's nine-slice pieces lie: the edge they share
// falls between two frame pixels (at 1080 wide a design point is 1.6875 pixels).
TEST_F(TallPhone, NeighbouringPicturesMeetWithoutAGap)
{
    writePng("seam/piece.png", 32, 32, [](int, int) { return sk::Color4B { 250, 200, 230, 255 }; });
    const auto row = sk::Node::create();
    float left = 0.95f; // design points; the first edge sits at frame pixel 1.6
    for (int i = 0; i < 6; ++i) {
        const auto piece = sk::Sprite::create("seam/piece.png");
        ASSERT_TRUE(piece);
        piece->setAnchorPoint({ 0, 0 });
        piece->setScale(1.03f);
        piece->setPosition({ left, 400 });
        left += 32 * 1.03f;
        row->addChild(piece);
    }
    drawAlone(row.get());
    const sk::AffineTransform toFrame = harness.director().getDesignToFrameTransform();
    const int y = static_cast<int>(toFrame.apply(sk::Vec2(0, 416)).y);
    const int first = static_cast<int>(std::ceil(toFrame.apply(sk::Vec2(0.95f, 0)).x)) + 1;
    const int last = static_cast<int>(std::floor(toFrame.apply(sk::Vec2(left, 0)).x)) - 1;
    std::string gaps;
    for (int x = first; x < last; ++x)
        if (colorNear(renderer.pixelAt(x, y), kBlack, 8)) gaps += std::to_string(x) + " ";
    EXPECT_EQ(gaps, "") << "columns of the clear colour between the pieces";
}

} // namespace
