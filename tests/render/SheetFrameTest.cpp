// Frames of a sheet plist: trimmed and rotated pictures land inside their source box.

#include "tests/render/PictureTest.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// An 8 x 8 sheet in a folder of its own. Top half: "r.png" (red, trimmed out of
// an 8 x 6 source, sitting left of and above its centre) and "b.png" (blue,
// untrimmed). Bottom left: "rot.png", a 4 x 2 picture (left red, right blue)
// stored turned a quarter turn clockwise.
class SheetFrame : public PictureTest {
protected:
    SheetFrame()
    {
        writePng("sheets/test.png", 8, 8, [](int x, int y) {
            if (y < 4) return x < 4 ? kRed : kBlue;
            if (x < 2) return y < 6 ? kRed : kBlue;
            return sk::Color4B { 0, 0, 0, 0 };
        });
        writeFile("sheets/test.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            "<key>texture</key><string>test.png</string><key>frames</key><dict>"
                + sheetFrameEntry("r.png", 0, 0, 4, 4, -2, 1, 8, 6, false)
                + sheetFrameEntry("b.png", 4, 0, 4, 4, 0, 0, 4, 4, false)
                + sheetFrameEntry("rot.png", 0, 4, 2, 4, 0, 0, 4, 2, true) + "</dict></dict></plist>");
    }

    sk::RefPtr<sk::Sprite> spriteAt(const char* frame, sk::Vec2 position)
    {
        auto sprite = sk::Sprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setPosition(position);
        sprite->setScale(10);
        return sprite;
    }
};

TEST_F(SheetFrame, TrimmedAndRotatedFramesLandInTheirSourceBox)
{
    ASSERT_TRUE(sk::SpriteFrameCache::shared().addSpriteFramesWithFile("sheets/test.plist"));
    const auto layer = sk::Layer::create();
    const auto trimmed = spriteAt("r.png", { 200, 200 });
    const auto rotated = spriteAt("rot.png", { 300, 300 });
    ASSERT_TRUE(trimmed && rotated);
    EXPECT_EQ(trimmed->getContentSize(), sk::Size(8, 6));
    EXPECT_EQ(rotated->getContentSize(), sk::Size(4, 2));
    layer->addChild(trimmed);
    layer->addChild(rotated);
    drawAlone(layer);

    // Source box 160..240 x 170..230; the picture fills its left half, upper two thirds.
    EXPECT_TRUE(colorNear(at({ 180, 210 }), kRed));
    EXPECT_TRUE(colorNear(at({ 220, 210 }), kBlack));
    EXPECT_TRUE(colorNear(at({ 180, 180 }), kBlack));
    // Upright again: 280..320 x 290..310, red on the left.
    EXPECT_TRUE(colorNear(at({ 290, 300 }), kRed));
    EXPECT_TRUE(colorNear(at({ 310, 300 }), kBlue));
    EXPECT_TRUE(colorNear(at({ 300, 315 }), kBlack));

    trimmed->setDisplayFrame(sk::SpriteFrameCache::shared().spriteFrameByName("b.png"));
    EXPECT_EQ(trimmed->getContentSize(), sk::Size(4, 4));
    harness.runFrames(1);
    EXPECT_TRUE(colorNear(at({ 200, 200 }), kBlue));
    EXPECT_TRUE(colorNear(at({ 175, 200 }), kBlack));
}

// A screen-sized quad of texels deep in a tall sheet: the software renderer once read
// outside the texture there (and crashed).
TEST_F(SheetFrame, AScreenSizedFrameFromTheBottomOfATallSheetDraws)
{
    writePng("sheets/tall.png", 64, 2048, [](int x, int y) {
        if (y < 1024) return sk::Color4B { 0, 0, 0, 0 };
        return x < 32 ? kGreen : kBlue;
    });
    writeFile("sheets/tall.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>texture</key><string>tall.png</string><key>frames</key><dict>"
            + sheetFrameEntry("deep.png", 0, 1024, 64, 1024, 0, 0, 64, 1024, false)
            + "</dict></dict></plist>");
    ASSERT_TRUE(sk::SpriteFrameCache::shared().addSpriteFramesWithFile("sheets/tall.plist"));
    const auto deep = sk::Sprite::createWithSpriteFrameName("deep.png");
    ASSERT_TRUE(deep);
    deep->setPosition({ 320, 480 });
    deep->setScale(10.5f, 1.0f);
    drawAlone(deep);
    for (const sk::Vec2 point : { sk::Vec2(5, 5), sk::Vec2(300, 955), sk::Vec2(310, 480) })
        EXPECT_TRUE(colorNear(at(point), kGreen)) << point.x << "," << point.y;
    for (const sk::Vec2 point : { sk::Vec2(635, 5), sk::Vec2(340, 955), sk::Vec2(330, 480) })
        EXPECT_TRUE(colorNear(at(point), kBlue)) << point.x << "," << point.y;
}

TEST_F(SheetFrame, RemovedSheetFramesAreGoneUntilLoadedAgain)
{
    auto& cache = sk::SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/test.plist"));
    EXPECT_EQ(cache.spriteFrameByName("b.png")->getName(), "b.png");
    cache.removeSpriteFramesFromFile("sheets/test.plist");
    EXPECT_FALSE(cache.spriteFrameByName("b.png"));
    EXPECT_TRUE(harness.logContains("b.png"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/test.plist"));
    EXPECT_TRUE(cache.spriteFrameByName("b.png"));
}

TEST_F(SheetFrame, MissingSheetOrTextureLoadsNothing)
{
    writeFile("sheets/orphan.plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>texture</key><string>gone.png</string>"
        "<key>frames</key><dict>"
            + sheetFrameEntry("orphan.png", 0, 0, 1, 1, 0, 0, 1, 1, false) + "</dict></dict></plist>");
    auto& cache = sk::SpriteFrameCache::shared();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("sheets/none.plist"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("sheets/orphan.plist"));
    EXPECT_FALSE(cache.spriteFrameByName("orphan.png"));
}

} // namespace
