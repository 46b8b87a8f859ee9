// Every translated text fits the box it is shown in: the message dialogs' bitmap-font
// lines and their vector-font text, and the guide overlay's tip, measured with the glyphs
// the fonts actually place.
#include "tests/dialogs/DialogFixture.h"

#include "engine/io/Plist.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/dialogs/TipDialogLayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Half a design point, allowed on each edge and on each width and height compared below.
constexpr float kSlack = 0.5f; // rounding of glyph corners

// Every text of the translation table (the game ships English only).
std::vector<std::string> translations()
{
    std::vector<std::string> texts;
    // Read through the engine's own file lookup, so the tests see the table the game ships.
    const sk::Value table = sk::readPlistFile("en/information.plist");
    for (const auto& [key, text] : table.asDictionary())
        if (text.type() == sk::Value::Type::String && !text.asString().empty())
            texts.push_back(text.asString());
    return texts;
}

// A rectangle in design points.
struct Box {
    // The y axis points up, so top is the larger value.
    float left, bottom, right, top;
    // Touching the edge counts as inside, and each edge may be passed by kSlack: with right at
    // 600, an inner right of 600.5 still fits.
    bool holds(const Box& inner) const
    {
        return inner.left >= left - kSlack && inner.right <= right + kSlack && inner.bottom >= bottom - kSlack
            && inner.top <= top + kSlack;
    }
};

// Converts two opposite corners and sorts them, so a node that is mirrored by a negative scale
// still gives left below right and bottom below top.
Box worldBox(const sk::Node& node, sk::Size size)
{
    const sk::Vec2 a = node.convertToWorldSpace({ 0, 0 });
    const sk::Vec2 b = node.convertToWorldSpace({ size.width, size.height });
    return { std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y) };
}

// The glyphs a bitmap-font label draws, joined; false when it draws none.
bool inkOf(const sk::Node& node, Box& ink, bool& any)
{
    for (const auto& child : node.getChildren()) {
        // Skips the hidden child together with everything below it.
        if (!child->isVisible()) continue;
        if (const auto* glyph = dynamic_cast<const sk::Sprite*>(child.get())) {
            const Box b = worldBox(*glyph, glyph->getContentSize());
            // The first glyph replaces the box instead of joining it; joining with a zeroed box
            // would stretch the result to the origin.
            ink = any ? Box { std::min(ink.left, b.left), std::min(ink.bottom, b.bottom),
                std::max(ink.right, b.right), std::max(ink.top, b.top) }
                      : b;
            any = true;
        }
        // The result can be ignored, because ink and any are references that the nested call
        // updates directly.
        inkOf(*child, ink, any);
    }
    return any;
}

class DialogTextFitTest : public DialogTest {
protected:
    // The message dialogs' text box: the area of "Label_content".
    Box textBox() const
    {
        const auto* area = harness.findByName<sk::Label>("Label_content");
        // Uses the label's set dimensions, the area reserved for the text, and not the size of the
        // text now in it.
        return worldBox(*area, area->label().getDimensions());
    }
    // Lines are numbered from 1, as in the widget names, while the inks array below counts from 0.
    sk::BitmapLabel* line(int n) const
    {
        return harness.findByName<sk::BitmapLabel>("BitmapLabel_content" + std::to_string(n));
    }
};

TEST_F(DialogTextFitTest, EveryTextFitsTheBitmapLinesBox)
{
    const std::vector<std::string> texts = translations();
    // Without this guard, a table that failed to load would leave the loop with nothing to do and
    // the test would pass.
    ASSERT_GT(texts.size(), 100u);
    struct Pair {
        const char* name;
        bool first, second;
    };
    for (const std::string& text : texts) {
        // As the relive offer shows it: a price written after the text.
        const std::string priced = text + "2900";
        // Three layouts: one text alone, both lines filled, and just the second. The flags decide
        // which texts are passed and which lines are measured; using the same long text twice is
        // the tightest case for two lines.
        for (const Pair p :
            { Pair { "alone", true, false }, Pair { "first", true, true }, Pair { "second", false, true } }) {
            SCOPED_TRACE(p.name + (": " + priced));
            const auto dialog = Normal2BtnsDialogLayer::create(
                screen, p.first ? priced.c_str() : nullptr, p.second ? priced.c_str() : nullptr, {}, {});
            ASSERT_TRUE(dialog);
            dialog->DoModal();
            const Box box = textBox();
            Box inks[2] {};
            for (int n : { 1, 2 }) {
                // The line of an absent text is not measured, since it would draw no glyphs and
                // fail the check below.
                if (!(n == 1 ? p.first : p.second)) continue;
                bool any = false;
                // A line that draws nothing fails here, as an empty box would say nothing about
                // the fit.
                ASSERT_TRUE(inkOf(*line(n), inks[n - 1], any)) << n;
                EXPECT_TRUE(box.holds(inks[n - 1]))
                    << "line " << n << " inked " << inks[n - 1].left << ".." << inks[n - 1].right << " x "
                    << inks[n - 1].bottom << ".." << inks[n - 1].top;
            }
            if (p.first && p.second) {
                // The first text stands above the second, so its lowest ink may not reach below
                // the highest ink of the other.
                EXPECT_GE(inks[0].bottom, inks[1].top - kSlack) << "the texts overlap";
            }
            // Taken off before the next round, so that the lookups by name find the new dialog's
            // widgets.
            dialog->removeFromParent();
        }
    }
}

TEST_F(DialogTextFitTest, EveryTextFitsTheVectorFontArea)
{
    for (const std::string& text : translations()) {
        SCOPED_TRACE(text);
        const auto dialog = Normal1BtnTTFDialogLayer::create(screen, text.c_str(), {});
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        // Looked up after DoModal, once the dialog is in the scene the harness searches.
        const sk::LabelTTF& label = harness.findByName<sk::Label>("Label_content")->label();
        const sk::Size area = label.getDimensions();
        // The text is already wrapped here, so a line that is still too wide holds something that
        // could not be broken, such as one long word.
        for (const sk::LabelTTF::Line& wrapped : label.getLines())
            EXPECT_LE(wrapped.width, area.width + kSlack) << wrapped.text;
        // Wrapping trades width for height, so the line count is checked as well: three lines of
        // height 30 need an area of 90, less the slack.
        EXPECT_LE(label.getLineHeight() * static_cast<float>(label.getLines().size()), area.height + kSlack);
        dialog->removeFromParent();
    }
}

// The guide overlay's tip is a vector-font label with its own area.
const sk::LabelTTF* tipLabelOf(const sk::Node& node)
{
    // Searches depth first and returns the first match, or null when there is no such label; the
    // guide tip is found by type because it is not looked up by a widget name.
    for (const auto& child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const sk::LabelTTF*>(child.get())) return label;
        if (const sk::LabelTTF* found = tipLabelOf(*child)) return found;
    }
    return nullptr;
}

TEST_F(DialogTextFitTest, EveryTextFitsTheGuideTipArea)
{
    for (const std::string& text : translations()) {
        SCOPED_TRACE(text);
        const auto tip = TipDialogLayer::create(screen, {});
        ASSERT_TRUE(tip);
        // The tip has no text until this call, so it must come before the label is measured.
        tip->setTipLabelContent(text, { 320, 480 });
        const sk::LabelTTF* label = tipLabelOf(*tip);
        // ASSERT, since the label is dereferenced right after.
        ASSERT_NE(label, nullptr);
        const sk::Size area = label->getDimensions();
        for (const sk::LabelTTF::Line& wrapped : label->getLines())
            EXPECT_LE(wrapped.width, area.width + kSlack) << wrapped.text;
        EXPECT_LE(
            label->getLineHeight() * static_cast<float>(label->getLines().size()), area.height + kSlack);
    }
}

} // namespace
