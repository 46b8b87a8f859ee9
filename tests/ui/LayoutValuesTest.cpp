// The layout reader's value rules: each key takes the type and range the format gives
// it, and a value of another type is ignored (the property keeps its default).
#include "tests/ui/UiFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"

#include <functional>
#include <string>

namespace {

// One row of the table. The name becomes the end of the generated test's name, so it must be
// unique here and keep to letters, digits and underscores, as GoogleTest requires.
struct Value {
    const char* name;
    std::string widget; // the root widget's JSON object, without the braces
    // Runs on the loaded root while the test still holds it, so a check must not keep the
    // reference.
    std::function<void(const sk::Widget&)> check;
};

// UiTest already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class LayoutValueTest : public UiTest, public testing::WithParamInterface<Value> { };

TEST_P(LayoutValueTest, ReadsTheValueAsTheFormatSays)
{
    // The row's text goes between the braces: the "tag" row writes {"root": {"type": "Panel",
    // "tag": 7}}. A row must therefore not end in a comma.
    write("ValueUi.json", std::string(R"({"root": {)") + GetParam().widget + "}}");
    const sk::RefPtr<sk::Widget> root = sk::LayoutReader::shared().widgetFromJsonFile("ValueUi.json");
    // An assertion, not an expectation, because the next line dereferences the root.
    ASSERT_TRUE(root);
    GetParam().check(*root);
}

const sk::Label& label(const sk::Widget& widget)
{
    // The cast is to a reference, so a root of another type throws std::bad_cast and fails the
    // test instead of being read as a label.
    return dynamic_cast<const sk::Label&>(widget);
}

// The top of the text block and the bottom of its last line, in the label's space.
float blockTop(const sk::LabelTTF& text)
{
    // A line's origin is its lower edge and y grows upwards, so the line height is added to reach
    // the top.
    return text.getLines().front().origin.y + text.getLineHeight();
}
float blockBottom(const sk::LabelTTF& text)
{
    return text.getLines().back().origin.y;
}

// Ends with a comma so that a row can append one last member. In the raw string \n stays a
// backslash and an n, which the JSON parser turns into the line break between the two lines.
const std::string kAreaLabel
    = R"("type": "Label", "text": "one\ntwo", "fontSize": 20, "areaSize": [200, 300], )";

// Numbers out of range are clamped (300 gives 255, -20 gives 0), while a value of the wrong type
// leaves the default: opacity "100" stays at 255 and tag "7" at kInvalidTag.
INSTANTIATE_TEST_SUITE_P(Values, LayoutValueTest,
    testing::Values(Value { "opacity", R"("type": "Panel", "opacity": 100)",
                        [](const sk::Widget& w) { EXPECT_EQ(w.getOpacity(), 100); } },
        Value { "opacity_above_range", R"("type": "Panel", "opacity": 300)",
            [](const sk::Widget& w) { EXPECT_EQ(w.getOpacity(), 255); } },
        Value { "opacity_below_range", R"("type": "Panel", "opacity": -20)",
            [](const sk::Widget& w) { EXPECT_EQ(w.getOpacity(), 0); } },
        Value { "opacity_as_text", R"("type": "Panel", "opacity": "100")",
            [](const sk::Widget& w) { EXPECT_EQ(w.getOpacity(), 255); } },
        Value {
            "tag", R"("type": "Panel", "tag": 7)", [](const sk::Widget& w) { EXPECT_EQ(w.getTag(), 7); } },
        Value { "tag_zero", R"("type": "Panel", "tag": 0)",
            [](const sk::Widget& w) { EXPECT_EQ(w.getTag(), 0); } },
        Value { "tag_as_text", R"("type": "Panel", "tag": "7")",
            [](const sk::Widget& w) { EXPECT_EQ(w.getTag(), sk::Node::kInvalidTag); } },
        Value { "position", R"("type": "Panel", "position": [10, 20])",
            [](const sk::Widget& w) { EXPECT_EQ(w.getPosition(), sk::Vec2(10, 20)); } },
        Value { "position_as_one_number", R"("type": "Panel", "position": 5)",
            [](const sk::Widget& w) { EXPECT_EQ(w.getPosition(), sk::Vec2(0, 0)); } },
        Value { "anchor_as_one_number", R"("type": "Image", "anchor": 0)",
            [](const sk::Widget& w) { EXPECT_EQ(w.getAnchorPoint(), sk::Vec2(0.5f, 0.5f)); } },
        Value { "size_as_one_number", R"("type": "Panel", "size": 50)",
            [](const sk::Widget& w) { EXPECT_EQ(w.getContentSize(), sk::Size(0, 0)); } },
        Value { "color_as_one_number", R"("type": "Panel", "color": 100)",
            [](const sk::Widget& w) { EXPECT_EQ(w.getColor(), sk::Color3B::White); } },
        Value { "scale_as_one_number", R"("type": "Panel", "scale": 2)",
            [](const sk::Widget& w) {
                // Scale accepts a single number and applies it to both axes, unlike position,
                // anchor, size and color, whose single numbers are ignored.
                EXPECT_FLOAT_EQ(w.getScaleX(), 2);
                EXPECT_FLOAT_EQ(w.getScaleY(), 2);
            } },
        Value { "scale_as_two", R"("type": "Panel", "scale": [2, 3])",
            [](const sk::Widget& w) {
                EXPECT_FLOAT_EQ(w.getScaleX(), 2);
                EXPECT_FLOAT_EQ(w.getScaleY(), 3);
            } },
        Value { "vertical_top", kAreaLabel + R"("vAlign": "top")",
            [](const sk::Widget& w) {
                const sk::LabelTTF& text = label(w).label();
                EXPECT_EQ(text.getVerticalAlignment(), sk::TextVAlignment::Top);
                // The area is 300 high, so a block aligned to the top has its upper edge at 300;
                // half a point is left for rounding.
                EXPECT_NEAR(blockTop(text), 300, 0.5f);
            } },
        Value { "vertical_bottom", kAreaLabel + R"("vAlign": "bottom")",
            [](const sk::Widget& w) {
                const sk::LabelTTF& text = label(w).label();
                EXPECT_EQ(text.getVerticalAlignment(), sk::TextVAlignment::Bottom);
                // Zero is the lower edge of the area.
                EXPECT_NEAR(blockBottom(text), 0, 0.5f);
            } },
        Value { "vertical_unknown_keeps_the_top", kAreaLabel + R"("vAlign": "middle")",
            [](const sk::Widget& w) {
                EXPECT_EQ(label(w).label().getVerticalAlignment(), sk::TextVAlignment::Top);
            } },
        Value { "horizontal_right", kAreaLabel + R"("hAlign": "right")",
            [](const sk::Widget& w) {
                const sk::LabelTTF& text = label(w).label();
                EXPECT_EQ(text.getHorizontalAlignment(), sk::TextHAlignment::Right);
                const sk::LabelTTF::Line& first = text.getLines().front();
                // A line's left edge plus its width is its right edge, which must meet the area's
                // width of 200.
                EXPECT_NEAR(first.origin.x + first.width, 200, 0.5f);
            } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
