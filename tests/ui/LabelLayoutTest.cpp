// Labels lay out lazily: setters only note the change, and the first read of the
// size, the bounding box or the glyphs afterwards lays the text out once, so it
// always sees what the setters asked for.

#include "tests/ui/UiFixture.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* kBitmapFont = "font/white_48.fnt";

// A real label that counts its layouts.
template <class Label> class Counted : public Label {
public:
    int layouts = 0;

protected:
    void updateLayout() override
    {
        ++layouts;
        Label::updateLayout();
    }
};

int visibleChildren(const sk::Node& node)
{
    int shown = 0;
    for (const auto& child : node.getChildren())
        shown += child->isVisible();
    return shown;
}

TEST_F(UiTest, BitmapFontSettersLayOutOnceAtTheNextRead)
{
    const auto label
        = sk::createWithInit<Counted<sk::LabelBMFont>>("1", kBitmapFont, 0.0f, sk::TextHAlignment::Left);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->layouts, 0);
    EXPECT_GT(label->getContentSize().width, 0);
    EXPECT_EQ(label->layouts, 1);

    label->setString("12");
    label->setWidth(90);
    label->setAlignment(sk::TextHAlignment::Center);
    label->setString("12345");
    EXPECT_EQ(label->layouts, 1);
    const auto fresh = sk::LabelBMFont::create("12345", kBitmapFont, 90, sk::TextHAlignment::Center);
    EXPECT_EQ(label->getContentSize(), fresh->getContentSize());
    EXPECT_EQ(label->getBoundingBox(), fresh->getBoundingBox());
    EXPECT_EQ(visibleChildren(*label), 5);
    EXPECT_EQ(label->layouts, 2);

    // A size set by hand after a setter wins, as it did when setters laid out at once.
    label->setString("1");
    label->setContentSize({ 5, 5 });
    EXPECT_EQ(label->getContentSize(), sk::Size(5, 5));
    EXPECT_EQ(visibleChildren(*label), 1);
}

TEST_F(UiTest, VectorFontSettersLayOutOnceAtTheNextRead)
{
    const auto label = sk::createWithInit<Counted<sk::LabelTTF>>(
        "one", "arial", 20.0f, sk::Size(), sk::TextHAlignment::Left, sk::TextVAlignment::Top);
    label->setString("two words");
    label->setFontSize(30);
    label->setDimensions({ 80, 200 });
    label->setHorizontalAlignment(sk::TextHAlignment::Right);
    label->setVerticalAlignment(sk::TextVAlignment::Center);
    EXPECT_EQ(label->layouts, 0);

    const auto fresh = sk::LabelTTF::create(
        "two words", "arial", 30, { 80, 200 }, sk::TextHAlignment::Right, sk::TextVAlignment::Center);
    ASSERT_EQ(label->getLines().size(), fresh->getLines().size());
    for (size_t i = 0; i < fresh->getLines().size(); ++i) {
        EXPECT_EQ(label->getLines()[i].text, fresh->getLines()[i].text);
        EXPECT_EQ(label->getLines()[i].origin, fresh->getLines()[i].origin);
    }
    EXPECT_EQ(label->getContentSize(), sk::Size(80, 200));
    EXPECT_EQ(label->layouts, 1);
}

TEST_F(UiTest, WidgetSizesFollowTheirTextAtOnce)
{
    // A centred counter: its box is the new text's, around the same centre.
    const auto counter = sk::BitmapLabel::create();
    counter->setFntFile(kBitmapFont);
    counter->setPosition(320, 480);
    counter->setText("7");
    const float narrow = counter->getBoundingBox().size.width;
    counter->setText("7777");
    const sk::Rect box = counter->getBoundingBox();
    EXPECT_EQ(box.size, sk::LabelBMFont::create("7777", kBitmapFont)->getContentSize());
    EXPECT_GT(box.size.width, 3 * narrow);
    EXPECT_FLOAT_EQ(box.getMidX(), 320);

    // A wrapped paragraph measured right after its wrap width changes.
    counter->setText("777 777");
    counter->setWrapWidth(box.size.width);
    EXPECT_EQ(counter->getContentSize().height, 2 * counter->getLineHeight());

    const auto text = sk::Label::create();
    text->setText("a longer text");
    text->setFontSize(32);
    EXPECT_EQ(text->getContentSize(), sk::LabelTTF::measure("a longer text", "arial", 32));
    text->setTextAreaSize({ 300, 100 });
    EXPECT_EQ(text->getContentSize(), sk::Size(300, 100));
}

} // namespace
