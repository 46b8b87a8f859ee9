/*
 * Checks the journey parser, which turns a small line-based script into a list of steps. One
 * script covers the accepted forms and the fields each fills; a table of broken scripts covers the
 * refusals. A parse either yields its steps with an empty error, or an error that names the line
 * and no steps.
 */
#include "desktop/Journey.h"

#include <gtest/gtest.h>

namespace {

using desktop::JourneyOp;
using desktop::parseJourney;

TEST(Journey, ReadsEveryStep)
{
    const auto parsed = parseJourney("# a comment\n"
                                     "tap Button_ok   # trailing comment\n"
                                     "\n"
                                     "tap 320 480.5\n"
                                     "drag 10 20 30 40 5\n"
                                     "back\n"
                                     "wait 60\n"
                                     "wait-for Button_next\n"
                                     "wait-for Button_next 30\n"
                                     "wait-gone Button_buy 0\n"
                                     "wait-screen SelectLevelLayer 1200\n"
                                     "wait-exit\n"
                                     "autoplay\n"
                                     "expect stars 1 3\n"
                                     "expect pack-installed true\n"
                                     "type SKYLARK COINS\n");
    ASSERT_EQ(parsed.error, "");
    const auto& s = parsed.steps;
    // The script has 16 lines; the comment line and the blank one make no step, which leaves 14.
    ASSERT_EQ(s.size(), 14u);
    EXPECT_EQ(s[0].op, JourneyOp::Tap);
    EXPECT_EQ(s[0].name, "Button_ok");
    EXPECT_EQ(s[0].line, 2);
    // The kept text has lost its trailing comment and the spaces before it.
    EXPECT_EQ(s[0].text, "tap Button_ok");
    // The same word "tap" gives two operations: one argument is a name, two are a point.
    EXPECT_EQ(s[1].op, JourneyOp::TapAt);
    EXPECT_EQ(s[1].from, (sk::Vec2 { 320, 480.5f }));
    EXPECT_EQ(s[2].op, JourneyOp::Drag);
    EXPECT_EQ(s[2].to, (sk::Vec2 { 30, 40 }));
    EXPECT_EQ(s[2].frames, 5);
    EXPECT_EQ(s[3].op, JourneyOp::Back);
    EXPECT_EQ(s[4].frames, 60);
    // No frame count was written, so the default applies; the next step overrides it with 30.
    EXPECT_EQ(s[5].frames, desktop::JourneyStep::kDefaultWait);
    EXPECT_EQ(s[6].frames, 30);
    EXPECT_EQ(s[7].op, JourneyOp::WaitGone);
    // Zero is a valid wait, while a drag over 0 frames is refused in the test below.
    EXPECT_EQ(s[7].frames, 0);
    EXPECT_EQ(s[8].name, "SelectLevelLayer");
    EXPECT_EQ(s[9].op, JourneyOp::WaitExit);
    EXPECT_EQ(s[10].op, JourneyOp::Autoplay);
    // The key decides how many values come before the expected one: "stars 1 3" splits into
    // argument 1 and expected "3", and pack-installed takes no argument at all. Expected values
    // stay text.
    EXPECT_EQ(s[11].keyArgs, std::vector<int> { 1 });
    EXPECT_EQ(s[11].expected, "3");
    EXPECT_EQ(s[12].expected, "true");
    EXPECT_EQ(s[13].op, JourneyOp::Type);
    // The text to type runs to the end of the line, inner spaces included.
    EXPECT_EQ(s[13].name, "SKYLARK COINS");
}

TEST(Journey, NamesTheFirstBadLine)
{
    // Some entries give the line number and the quoted step, others just the reason, because the
    // check below looks for a fragment of the message.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        { "back\nfly away\n", "2: fly away — unknown step" },
        { "tap\n", "1: tap — unknown step" },
        { "tap 1 2 3\n", "1: tap 1 2 3 — unknown step" },
        { "tap x 2\n", "1: tap x 2 — bad point" },
        { "drag 1 2 3 4\n", "needs X1 Y1 X2 Y2 FRAMES" },
        { "drag 1 2 3 4 0\n", "needs X1 Y1 X2 Y2 FRAMES" },
        { "wait\n", "needs a frame count" },
        { "wait -1\n", "needs a frame count" },
        { "wait-for\n", "needs a name" },
        { "wait-for A 1 2\n", "needs a name" },
        { "wait-screen A soon\n", "bad frame count" },
        { "wait-exit now\n", "bad frame count" },
        { "expect gems 3\n", "unknown key" },
        { "expect stars 3\n", "needs 2 value(s) after stars" },
        { "expect stars one 3\n", "bad number 'one'" },
        { "back now\n", "unknown step" },
    };
    for (const auto& c : cases) {
        const auto parsed = parseJourney(c.text);
        EXPECT_TRUE(parsed.steps.empty()) << c.text;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.text << " gave: " << parsed.error;
    }
}

} // namespace
