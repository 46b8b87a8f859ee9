/*
 * Checks what the player sees and receives for different redemption answers. A table pairs canned
 * server answers with the expected result text and item gains, and one parameterised test takes
 * each row through typing, waiting, result and confirmation. Further tests cover the request body,
 * a refused connection, an empty field, cancelling and the layout of the typed code. Tests that
 * send a code set up the server side first, then open the dialog, enter the code and call
 * finishRequest() before looking at the result.
 */
#include "tests/textfield/RedemptionDialogFixture.h"

#include "engine/input/TextInput.h"
#include "online/CompactJson.h"
#include "online/RedemptionCodeDialogLayer.h"
#include "online/RedemptionCodeManager.h"
#include "tests/support/RefusingPort.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/widgets/CursorTextField.h"

#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <utility>

namespace {

struct Answer {
    const char* name;
    int status;
    const char* body;
    // The result text: translation keys joined, each key followed by its "X%d. " count
    // when one is given; empty for no result dialog.
    std::vector<std::pair<const char*, int>> shown;
    std::vector<int> granted; // coins, invincible items, bombs
};

// Keeps "no count given" apart from a real count, 0 included.
constexpr int kNoCount = -1;

// An empty item list still counts as success, while a missing one gets another text. The number 0
// is not taken for the string "0", and a 500 status grants nothing although its body alone would.
const std::vector<Answer> kAnswers = {
    { "coins and bombs", 200, R"({"result":"0","items":[{"id":"01","count":"500"},{"id":"03","count":"2"}]})",
        { { "redemptionCode6", kNoCount }, { "item1", 500 }, { "item3", 2 } }, { 500, 0, 2 } },
    { "unknown ids are skipped", 200,
        R"({"result":"0","items":[{"id":"09","count":"5"},{"id":"02","count":"3"}]})",
        { { "redemptionCode6", kNoCount }, { "item2", 3 } }, { 0, 3, 0 } },
    { "empty items", 200, R"({"result":"0","items":[]})", { { "redemptionCode6", kNoCount } }, { 0, 0, 0 } },
    { "items missing", 200, R"({"result":"0"})", { { "redemptionCode5", kNoCount } }, { 0, 0, 0 } },
    { "unknown code", 200, R"({"result":"1"})", { { "redemptionCode2", kNoCount } }, { 0, 0, 0 } },
    { "used code", 200, R"({"result":"2"})", { { "redemptionCode3", kNoCount } }, { 0, 0, 0 } },
    { "expired code", 200, R"({"result":"3"})", { { "redemptionCode4", kNoCount } }, { 0, 0, 0 } },
    { "result as the number 0", 200, R"({"result":0,"items":[{"id":"01","count":"500"}]})",
        { { "connectWrongContent", kNoCount } }, { 0, 0, 0 } },
    { "result missing", 200, R"({"items":[]})", { { "connectWrongContent", kNoCount } }, { 0, 0, 0 } },
    { "not JSON", 200, "<html>busy</html>", { { "connectWrongContent", kNoCount } }, { 0, 0, 0 } },
    { "server error", 500, R"({"result":"0","items":[{"id":"01","count":"500"}]})",
        { { "connectWrongContent", kNoCount } }, { 0, 0, 0 } },
    { "other result numbers show nothing", 200, R"({"result":"7"})", {}, { 0, 0, 0 } },
};

void PrintTo(const Answer& answer, std::ostream* out)
{
    *out << answer.name;
}

class AnswerTest : public RedemptionDialogTest, public ::testing::WithParamInterface<Answer> {
protected:
    std::string expectedText() const
    {
        std::string expected;
        // For "coins and bombs" this gives the texts of redemptionCode6 and item1, "X500. ", the
        // text of item3 and "X2. ".
        for (const auto& [key, count] : GetParam().shown) {
            expected += text(key);
            if (count != kNoCount) expected += "X" + std::to_string(count) + ". ";
        }
        return expected;
    }
};

TEST_P(AnswerTest, WaitingClosesAndTheResultShows)
{
    const Answer& answer = GetParam();
    // The local reference hides the method of the same name, hence this->.
    this->answer(answer.status, answer.body);
    // Gains are measured as differences, so the test does not depend on what the profile starts
    // with.
    const std::vector<int> before = inventory();
    sk::TouchGroup* dialog = openCodeDialog();
    ASSERT_NE(dialog, nullptr);

    // Held before the code goes out; otherwise the answer could arrive and close the waiting
    // dialog before it is looked at.
    holdAnswers();
    enterCode(dialog, "SKYLARK-1");
    harness_.runFrames(5);
    const auto waiting = open<NormalNoBtnTTFDialogLayer>();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(textOf(waiting.front()), text("shareWaitContent"));
    // finishRequest() waits for the client to go idle, so the answer must be released first, or
    // that wait could run out.
    releaseAnswers();
    finishRequest();

    EXPECT_TRUE(open<NormalNoBtnTTFDialogLayer>().empty());
    EXPECT_TRUE(open<RedemptionCodeDialogLayer>().empty());
    const auto results = open<Normal1BtnTTFDialogLayer>();
    if (answer.shown.empty()) {
        EXPECT_TRUE(results.empty());
    } else {
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(textOf(results.front()), expectedText());
        tapButton(results.front(), "Button_ok");
        harness_.runSeconds(0.5f);
        EXPECT_TRUE(open<Normal1BtnTTFDialogLayer>().empty());
    }
    const std::vector<int> after = inventory();
    // A row with { 500, 0, 2 } needs exactly 500 more coins, no more invincible items and two more
    // bombs.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i] - before[i], answer.granted[i]) << "inventory item " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest, ::testing::ValuesIn(kAnswers), [](const ::testing::TestParamInfo<Answer>& info) {
        std::string name = info.param.name;
        // GoogleTest wants letters, digits and underscores in these names: "not JSON" becomes
        // "not_JSON".
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(RedemptionDialogTest, TheTextsAreDistinct)
{
    // Otherwise the table above could not tell one result from another.
    std::set<std::string> texts;
    for (const char* key : { "redemptionCode1", "shareWaitContent", "connectWrongContent", "redemptionCode2",
             "redemptionCode3", "redemptionCode4", "redemptionCode5", "redemptionCode6" }) {
        EXPECT_FALSE(text(key).empty()) << key;
        texts.insert(text(key));
    }
    // The set drops duplicates, so two equal texts among the eight keys would leave at most seven.
    EXPECT_EQ(texts.size(), 8u);
}

TEST_F(RedemptionDialogTest, TheTypedCodeIsSent)
{
    answer(200, R"({"result":"1"})");
    sk::TouchGroup* dialog = openCodeDialog();
    ASSERT_NE(dialog, nullptr);
    // É takes two bytes in UTF-8, so this also covers how text beyond ASCII passes through the
    // field and the JSON body.
    enterCode(dialog, "ÉTÉ-2024");
    finishRequest();
    const auto bodies = received();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(parseJson(bodies.front())["POST_DATA"]["redemption_code"].asString(), "ÉTÉ-2024");
    // The field left with its dialog and took the keyboard along.
    EXPECT_FALSE(sk::TextInput::shared().isKeyboardShown());
}

TEST_F(RedemptionDialogTest, ARefusedConnectionClosesTheWaitingDialog)
{
    // Has to live until the request is over, since its destructor frees the port, which another
    // process could then take.
    const sk::test::RefusingPort refusing;
    RedemptionCodeManager::sharedRedemptionCodeManager()->setSeverURL(refusing.url());
    sk::TouchGroup* dialog = openCodeDialog();
    ASSERT_NE(dialog, nullptr);
    enterCode(dialog, "SKYLARK-1");
    finishRequest();
    EXPECT_TRUE(open<NormalNoBtnTTFDialogLayer>().empty());
    const auto results = open<Normal1BtnTTFDialogLayer>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(textOf(results.front()), text("connectWrongContent"));
}

TEST_F(RedemptionDialogTest, ConfirmWithAnEmptyFieldSendsNothing)
{
    sk::TouchGroup* dialog = openCodeDialog();
    ASSERT_NE(dialog, nullptr);
    // The prompt is display text; if it were mistaken for input, confirming below would send it as
    // a code.
    EXPECT_EQ(static_cast<RedemptionCodeDialogLayer*>(dialog)->getCodeField()->getString(),
        text("redemptionCode1"));
    enterCode(dialog, "");
    harness_.runSeconds(0.5f);
    EXPECT_EQ(open<RedemptionCodeDialogLayer>().size(), 1u);
    EXPECT_TRUE(open<NormalNoBtnTTFDialogLayer>().empty());
    EXPECT_TRUE(received().empty());
}

TEST_F(RedemptionDialogTest, TheCodeAndTheCursorSitInTheMiddleOfTheField)
{
    sk::TouchGroup* dialog = openCodeDialog();
    ASSERT_NE(dialog, nullptr);
    CursorTextField* field = static_cast<RedemptionCodeDialogLayer*>(dialog)->getCodeField();
    harness_.tap(field->convertToWorldSpaceAR({}));
    const sk::Size size = field->getContentSize();
    const float middle = size.height / 2;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool empty;
    };
    // Each step starts from the text the one before it left, so their order matters. `empty` tells
    // whether the field holds no typed text afterwards.
    const Step steps[] = {
        { "placeholder", [] {}, true },
        { "typed", [] { sk::TextInput::shared().insertText("SKYLARK-1"); }, false },
        { "too long for the line", [] { sk::TextInput::shared().insertText(std::string(60, 'W')); }, false },
        { "two deleted",
            [] {
                sk::TextInput::shared().deleteBackward();
                sk::TextInput::shared().deleteBackward();
            },
            false },
        { "all deleted",
            [&] {
                // getText() is the typed text; the displayed string would not become empty,
                // because the placeholder takes its place.
                while (!field->getText().empty())
                    sk::TextInput::shared().deleteBackward();
            },
            true },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        harness_.runFrames(1);
        // Even sixty more letters must not start a second line in this field.
        ASSERT_EQ(field->getLines().size(), 1u);
        const CursorTextField::Line& line = field->getLines().front();
        const float lineHeight = field->getLineHeight();
        // origin.y is the line's lower edge, so half a line height above it is the line's middle.
        EXPECT_NEAR(line.origin.y + lineHeight / 2, middle, 0.5f);
        EXPECT_GE(line.origin.x, 0);
        EXPECT_LE(line.origin.x + line.width, size.width);
        // The cursor bar is one line high, its top at the line's top, after the typed text.
        const sk::Node* cursor = field->getCursor();
        const sk::Rect bar = cursor->getBoundingBox();
        EXPECT_NEAR(bar.getMaxY(), line.origin.y + lineHeight, 0.5f);
        EXPECT_NEAR(bar.getMidY(), middle, 0.5f);
        EXPECT_GE(bar.getMinY(), 0);
        EXPECT_LE(bar.getMaxY(), size.height);
        // In an empty field the line is the placeholder's, so the cursor belongs at the left edge
        // and not after that text.
        EXPECT_NEAR(bar.getMinX(), step.empty ? 0 : line.origin.x + line.width, 1.5f);
        EXPECT_LE(bar.getMaxX(), size.width);
    }
}

TEST_F(RedemptionDialogTest, CancelClosesWithoutSending)
{
    sk::TouchGroup* dialog = openCodeDialog();
    ASSERT_NE(dialog, nullptr);
    harness_.tap(static_cast<RedemptionCodeDialogLayer*>(dialog)->getCodeField()->convertToWorldSpaceAR({}));
    sk::TextInput::shared().insertText("SKYLARK-1");
    tapButton(dialog, "Button_cancel");
    harness_.runSeconds(0.5f);
    EXPECT_TRUE(open<RedemptionCodeDialogLayer>().empty());
    // open() leaves out dialogs that take no touches, so the child count is what shows that the
    // closed dialog was also removed from the scene.
    EXPECT_TRUE(harness_.runningScene()->getChildrenCount() == 1);
    EXPECT_TRUE(received().empty());
}

} // namespace
