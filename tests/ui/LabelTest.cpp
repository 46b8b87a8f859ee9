#include "tests/ui/UiFixture.h"

#include "engine/base/Utf8.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"

namespace {

// Line height 10; 'A' advances 7, 'B' 6, ' ' 4, 'é' 6; the pair AB kerns by -1.
const char* const kTinyFont
    = R"(info face="Tiny" size=10 bold=0 italic=0 charset="" unicode=1 padding=0,0,0,0 spacing=1,1
common lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1 packed=0
page id=0 file="tiny.png"
chars count=4
char id=65   x=0  y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7 page=0 chnl=15
char id=66   x=8  y=0 width=5 height=8 xoffset=0 yoffset=2 xadvance=6 page=0 chnl=15
char id=32   x=30 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15
char id=233  x=16 y=0 width=5 height=9 xoffset=0 yoffset=1 xadvance=6 page=0 chnl=15
kernings count=1
kerning first=65 second=66 amount=-1
)";

class BitmapFontTest : public UiTest {
protected:
    BitmapFontTest()
    {
        write("fonts-fixture/tiny.fnt", kTinyFont);
        copyAsset("ui/red.png", "fonts-fixture/tiny.png"); // any real picture serves as the page
    }
};

TEST_F(BitmapFontTest, MeasuresFromTheFontMetrics)
{
    struct Case {
        const char* text;
        float width;
        sk::Size expected;
    };
    const Case cases[] = {
        { "A", 0, { 7, 10 } },
        { "AB", 0, { 12, 10 } }, // kerning
        { "AB\nB", 0, { 12, 20 } },
        { "\xC3\xA9", 0, { 6, 10 } }, // one two-byte character
        { "AxB", 0, { 13, 10 } }, // an unknown character takes no room
        { "A A A", 12, { 12, 30 } }, // wraps at spaces to the set width
        { "AAAA", 15, { 15, 20 } }, // a word too wide wraps between characters
        { "", 0, { 0, 0 } },
    };
    for (const Case& c : cases) {
        const auto label = sk::LabelBMFont::create(c.text, "fonts-fixture/tiny.fnt", c.width);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
    }
}

TEST_F(BitmapFontTest, PlacesGlyphsFromThePageWithAlignment)
{
    const auto label
        = sk::LabelBMFont::create("AB", "fonts-fixture/tiny.fnt", 20, sk::TextHAlignment::Center);
    ASSERT_TRUE(label);
    std::vector<sk::Sprite*> glyphs;
    for (const auto& child : label->getChildren())
        if (child->isVisible()) glyphs.push_back(dynamic_cast<sk::Sprite*>(child.get()));
    ASSERT_EQ(glyphs.size(), 2u);
    // Line 12 wide centred in 20: pen starts at 4; glyph tops sit yoffset below the line top.
    EXPECT_EQ(glyphs[0]->getPosition(), sk::Vec2(5, 0));
    EXPECT_EQ(glyphs[1]->getPosition(), sk::Vec2(10, 0));
    EXPECT_EQ(glyphs[0]->getTexture(), sk::TextureCache::shared().addImage("fonts-fixture/tiny.png"));
    EXPECT_EQ(glyphs[1]->getDisplayFrame()->getRect(), sk::Rect(8, 0, 5, 8));

    // Shorter text hides the glyphs it no longer needs.
    label->setString("B");
    int shown = 0;
    for (const auto& child : label->getChildren())
        shown += child->isVisible();
    EXPECT_EQ(shown, 1);
}

TEST_F(BitmapFontTest, MissingOrMalformedFontGivesNullAndOneLogLine)
{
    write("fonts-fixture/bad.fnt", "this is not a font\n");
    for (const char* file : { "fonts-fixture/bad.fnt", "fonts-fixture/missing.fnt" }) {
        EXPECT_FALSE(sk::LabelBMFont::create("A", file)) << file;
        EXPECT_EQ(logCount(file), 1u) << file;
    }
}

TEST_F(BitmapFontTest, ShippedFontsLoad)
{
    for (const char* file : { "font/white_48.fnt", "font/gold_big.fnt" }) {
        const auto label = sk::LabelBMFont::create("100", file);
        ASSERT_TRUE(label) << file;
        EXPECT_GT(label->getContentSize().width, 0) << file;
    }
}

TEST_F(UiTest, TrueTypeLabelsMeasureHeadless)
{
    const sk::Size small = sk::LabelTTF::measure("test", "arial", 20);
    const sk::Size large = sk::LabelTTF::measure("test", "arial", 40);
    EXPECT_GT(small.width, 0);
    EXPECT_GT(small.height, 0);
    EXPECT_NEAR(large.width / small.width, 2.0f, 0.2f);
    // Any name that is not a font file, and a missing file, mean the bundled font.
    EXPECT_EQ(sk::LabelTTF::measure("test", "Marker Felt", 20), small);
    EXPECT_EQ(sk::LabelTTF::measure("test", "fonts/missing.ttf", 20), small);
    EXPECT_EQ(sk::LabelTTF::measure("", "arial", 20), sk::Size());
}

TEST_F(UiTest, TrueTypeLabelsWrapAndAlignInsideTheirDimensions)
{
    // Two-byte characters without spaces: lines break between characters, never inside one.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "\xC3\xA9";
    const auto label = sk::LabelTTF::create(
        text, "arial", 20, { 100, 0 }, sk::TextHAlignment::Right, sk::TextVAlignment::Top);
    const auto& lines = label->getLines();
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(label->getContentSize(), sk::Size(100, label->getLineHeight() * lines.size()));
    std::u32string joined;
    for (const auto& line : lines) {
        EXPECT_LE(line.width, 100);
        EXPECT_FLOAT_EQ(line.origin.x, 100 - line.width);
        joined += sk::decodeUtf8(line.text);
    }
    EXPECT_EQ(sk::encodeUtf8(joined), text);

    // A fixed height centres the text block vertically.
    label->setString("one");
    label->setDimensions({ 100, 100 });
    label->setVerticalAlignment(sk::TextVAlignment::Center);
    ASSERT_EQ(label->getLines().size(), 1u);
    EXPECT_FLOAT_EQ(label->getLines()[0].origin.y, (100 - label->getLineHeight()) / 2);
}

} // namespace
