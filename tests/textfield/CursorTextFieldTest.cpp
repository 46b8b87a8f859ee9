/*
 * Drives a cursor text field through the shared text input and checks its text, display, cursor
 * and keyboard state. A table of key sequences runs through one parameterised test, which works
 * out the expected cursor place from the resulting text instead of storing it. Separate tests
 * cover masking, replacing the text, taps, blinking and leaving the screen. The field has to be
 * attached, by openIME() or a tap, before typed text reaches it.
 */
#include "tests/textfield/TextFieldFixture.h"

#include "engine/input/TextInput.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <vector>

namespace {

constexpr const char* kBackspace = "\b";

// Real and displayed text are kept apart because masking and the placeholder change just the
// display: a lone "a" in a password field shows as "*".
struct Edit {
    const char* name;
    bool singleLine;
    bool password;
    std::vector<std::string> keys; // typed texts; kBackspace deletes
    std::string text; // the real text afterwards
    std::string shown; // what the field displays
    bool keyboardOpen;
};

// Each list entry goes in as one insertion, so a refusal concerns the whole entry: "ijklmnop"
// leaves no part behind in a single line, and 10001 letters at once leave the field empty.
const std::vector<Edit> kEdits = {
    { "ascii", false, false, { "a", "b" }, "ab", "ab", true },
    { "multi-byte characters", false, false, { "é", "€" }, "é€", "é€", true },
    { "password masks per character", false, true, { "ab", "é€" }, "abé€", "****", true },
    { "single line refuses what does not fit", true, false, { "abcdefgh", "ijklmnop" }, "abcdefgh",
        "abcdefgh", true },
    { "multi-line starts a line for what does not fit", false, false, { "abcdefgh", "ijklmnop" },
        "abcdefgh\nijklmnop", "abcdefgh\nijklmnop", true },
    { "line break closes a single-line field", true, false, { "ab", "\n" }, "ab", "ab", false },
    { "line break in a multi-line field", false, false, { "ab", "\n", "c" }, "ab\nc", "ab\nc", true },
    { "delete at a line start ends the line above", false, false, { "ab", "\n", kBackspace }, "ab", "ab",
        true },
    { "delete takes a whole multi-byte character", false, false, { "a€", kBackspace }, "a", "a", true },
    { "password delete takes a whole character", false, true, { "a€", kBackspace }, "a", "*", true },
    { "delete on an empty field", false, false, { kBackspace }, "", "code", true },
    { "deleting everything shows the placeholder", false, false, { "ab", kBackspace, kBackspace }, "", "code",
        true },
    { "a full field takes no more text", false, false, { "a", "\n", "b", "\n", "c", "\n", "d" }, "a\nb\nc\n",
        "a\nb\nc\n", true },
    { "a line break in a full field closes it", false, false, { "a", "\n", "b", "\n", "c", "\n", "\n" },
        "a\nb\nc\n", "a\nb\nc\n", false },
    { "more than the maximum length is refused", false, false, { std::string(10001, 'a') }, "", "code",
        true },
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes.
void PrintTo(const Edit& edit, std::ostream* out)
{
    *out << edit.name;
}

class EditTest : public TextFieldTest, public ::testing::WithParamInterface<Edit> { };

TEST_P(EditTest, TextCursorAndKeyboard)
{
    const Edit& edit = GetParam();
    // Three lines fit the field: the cursor has room at 120, 85 and 50, not at 15.
    ASSERT_GT(kArea.height - 2 * lineHeight(), lineHeight());
    // With a field height of 120 and a line height of 35, 120 - 70 = 50 passes the check above and
    // 120 - 105 = 15 passes this one. The full-field rows rely on both.
    ASSERT_LE(kArea.height - 3 * lineHeight(), lineHeight());
    field_->setSingleLine(edit.singleLine);
    field_->setPasswordEnable(edit.password);
    field_->openIME();
    for (const std::string& key : edit.keys) {
        if (key == kBackspace) {
            sk::TextInput::shared().deleteBackward();
        } else {
            sk::TextInput::shared().insertText(key);
        }
    }

    EXPECT_EQ(field_->getText(), edit.text);
    EXPECT_EQ(field_->getString(), edit.shown);
    EXPECT_EQ(field_->getAttachIME(), edit.keyboardOpen);
    EXPECT_EQ(sk::TextInput::shared().isAttached(field_), edit.keyboardOpen);
    // The cursor stands after the last line's text, one line lower per line break.
    const std::string& text = field_->getText();
    const size_t breaks = std::count(text.begin(), text.end(), '\n');
    const size_t lastLine = text.rfind('\n');
    // Just the text after the last break counts for x: "ab\nc" gives the tail "c", and a text
    // ending in a break gives an empty tail, so x is 0.
    const std::string tail = lastLine == std::string::npos ? text : text.substr(lastLine + 1);
    // A password's cursor follows the displayed stars, so the tail is measured masked.
    const float tailWidth
        = tail.empty() ? 0 : widthOf(edit.password ? field_->replacePasswordStyleText(tail) : tail);
    EXPECT_NEAR(field_->getCursorPosition().x, tailWidth, 1.5f);
    // A single line sits in the middle of the field, several lines start at its top.
    const float firstTop = edit.singleLine ? (kArea.height + lineHeight()) / 2 : kArea.height;
    // With three breaks in the 120 high field the cursor is expected at 120 - 3 * 35 = 15, below
    // the third line, although no text is accepted there.
    EXPECT_FLOAT_EQ(field_->getCursorPosition().y, firstTop - lineHeight() * static_cast<float>(breaks));
    EXPECT_EQ(field_->getCursor()->getPosition(), field_->getCursorPosition());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditTest, ::testing::ValuesIn(kEdits), [](const ::testing::TestParamInfo<Edit>& info) {
        std::string name = info.param.name;
        // GoogleTest wants letters, digits and underscores here, so "multi-byte characters"
        // becomes "multi_byte_characters".
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST_F(TextFieldTest, MasksOnePerUtf8Character)
{
    EXPECT_EQ(field_->replacePasswordStyleText("ab"), "**");
    EXPECT_EQ(field_->replacePasswordStyleText("é"), "*");
    // One, three and three bytes make three stars.
    EXPECT_EQ(field_->replacePasswordStyleText("a€漢"), "***");
    EXPECT_EQ(field_->replacePasswordStyleText(""), "");
}

TEST_F(TextFieldTest, SetTextPutsTheCursorBackAtTheTopLeft)
{
    field_->openIME();
    sk::TextInput::shared().insertText("ab");
    sk::TextInput::shared().insertText("\n");
    // The cursor was a line lower after the break, so this shows that setText resets it, and not
    // to the end of "xyz".
    field_->setText("xyz");
    EXPECT_EQ(field_->getText(), "xyz");
    EXPECT_EQ(field_->getCursorPosition(), sk::Vec2(0, kArea.height));
    field_->setPasswordEnable(true);
    EXPECT_EQ(field_->getString(), "***");
}

TEST_F(TextFieldTest, TapsOpenAndCloseTheKeyboard)
{
    std::vector<CursorTextFieldEventType> events;
    field_->addEventListenerCursorTextField([&](CursorTextField* sender, CursorTextFieldEventType type) {
        EXPECT_EQ(sender, field_.get());
        events.push_back(type);
    });
    const sk::Vec2 outside = kCentre + sk::Vec2(0, 100);
    const sk::Vec2 inside = kCentre + sk::Vec2(90, -50);

    harness_.tap(outside);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(harness_.logContains("closeIME()"));

    harness_.tap(inside);
    EXPECT_TRUE(field_->getAttachIME());
    EXPECT_TRUE(sk::TextInput::shared().isAttached(field_));
    EXPECT_TRUE(field_->getCursor()->isVisible());
    EXPECT_TRUE(harness_.logContains("openIME()"));

    // The second tap inside must not attach again: the list checked below holds one Attach and one
    // Detach.
    harness_.tap(inside);
    harness_.tap(outside);
    EXPECT_FALSE(field_->getAttachIME());
    EXPECT_FALSE(sk::TextInput::shared().isKeyboardShown());
    EXPECT_FALSE(field_->getCursor()->isVisible());
    EXPECT_TRUE(harness_.logContains("closeIME()"));
    EXPECT_EQ(events, (std::vector { CursorTextFieldEventType::Attach, CursorTextFieldEventType::Detach }));
}

TEST_F(TextFieldTest, CursorBlinksWhileTheKeyboardIsOpen)
{
    field_->openIME();
    std::vector<int> opacities;
    for (int frame = 0; frame < 30; ++frame) {
        harness_.runFrames(1);
        opacities.push_back(field_->getCursor()->getOpacity());
    }
    // Fades out over 0.25 s (15 frames), then back in.
    EXPECT_LT(opacities[14], 20);
    // Index 14 is the state after the 15th frame and index 29 after the 30th; the bounds leave
    // room for a fade that is slightly short of its end value.
    EXPECT_GT(opacities[29], 235);
}

TEST_F(TextFieldTest, LeavingTheScreenClosesTheKeyboard)
{
    field_->openIME();
    harness_.show(sk::Layer::create());
    EXPECT_FALSE(sk::TextInput::shared().isKeyboardShown());
    // Text typed after the field has left the screen must not reach it.
    sk::TextInput::shared().insertText("a");
    EXPECT_EQ(field_->getText(), "");
}

} // namespace
