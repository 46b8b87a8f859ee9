/*
 * Feeds argument lists to parseCommandLine and checks the outcome it hands back: either filled
 * options or an error text. The accepting cases read options only after asserting that they exist,
 * and print the parser's error when they do not. The rejecting case wants no options and a
 * non-empty error. Two helpers that work on parsed options, battleFrames and rendererFor, are
 * checked here too, since their answers depend on which flags were given.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using desktop::parseCommandLine;

// One long line carries the flags together, so it also shows that they do not disturb each other.
// --help stands in the middle on purpose: the flags after it must still be read. --replay is left
// out because it cannot be combined with --record or --journey.
TEST(CommandLine, ParsesEveryFlag)
{
    const auto parsed = parseCommandLine({ "--headless", "--frames", "600", "--time", "1700000000",
        "--data-dir", "/tmp/x", "--size", "1080x2340", "--device-id", "dev-7", "--screenshot", "shot.png",
        "--report", "run.json", "--analytics-url", "http://127.0.0.1:8080/a", "--redemption-url",
        "http://127.0.0.1:8080/r", "--content-url", "file:///srv/pack/", "--level", "48", "--autoplay",
        "--help", "--battle-seconds", "2.5", "--download-pack", "--record", "run.replay", "--journey",
        "walk.journey", "--screenshot-each-step", "steps", "--assets", "game.apk" });
    // Must stay an ASSERT, since the next line dereferences the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const desktop::CommandLine& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600u);
    EXPECT_EQ(o.time, 1700000000);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.assetsArchive, "game.apk");
    EXPECT_EQ(o.frameSize, (sk::Size { 1080, 2340 }));
    EXPECT_EQ(o.deviceId, "dev-7");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.report, "run.json");
    EXPECT_EQ(o.analyticsUrl, "http://127.0.0.1:8080/a");
    EXPECT_EQ(o.redemptionUrl, "http://127.0.0.1:8080/r");
    EXPECT_EQ(o.contentUrl, "file:///srv/pack/");
    EXPECT_EQ(o.level, 48);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.help);
    EXPECT_EQ(o.battleSeconds, 2.5);
    // Battle time is turned into frames at 60 a second: 2.5 s x 60 = 150.
    EXPECT_EQ(desktop::battleFrames(o), 150u);
    EXPECT_TRUE(o.downloadPack);
    EXPECT_EQ(o.record, "run.replay");
    EXPECT_EQ(o.journey, "walk.journey");
    EXPECT_EQ(o.screenshotEachStep, "steps");
    // Parsed on a line of its own, as --replay next to the --record and --journey above would be
    // refused.
    EXPECT_EQ(parseCommandLine({ "--replay", "run.replay" }).options->replay, "run.replay");
}

// An empty argument list is valid. Values without a default must test false, so a caller can tell
// "not given" from a given value; output paths are empty strings instead, and the frame size falls
// back to 640 x 960.
TEST(CommandLine, DefaultsWithoutFlags)
{
    const auto parsed = parseCommandLine({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_FALSE(parsed.options->time);
    EXPECT_EQ(parsed.options->frameSize, (sk::Size { 640, 960 }));
    EXPECT_FALSE(parsed.options->level);
    EXPECT_FALSE(parsed.options->autoplay);
    EXPECT_FALSE(parsed.options->downloadPack);
    EXPECT_FALSE(parsed.options->help);
    // Without --battle-seconds there is no frame limit to work out, so the result tests false
    // rather than being a count.
    EXPECT_FALSE(desktop::battleFrames(*parsed.options));
    EXPECT_FALSE(parsed.options->analyticsUrl);
    EXPECT_TRUE(parsed.options->screenshot.empty());
    EXPECT_TRUE(parsed.options->report.empty());
}

TEST(CommandLine, ChoosesThePilotsSkillWithItsSeedInEitherOrder)
{
    EXPECT_TRUE(parseCommandLine({}).options->pilotSkill.isExact());
    // Both orders must give the same skill: choosing the skill after the seed must not reset the
    // seed, and a seed given first must survive until the skill is known.
    for (const auto& args : std::vector<std::vector<std::string>> {
             { "--pilot-skill", "weak", "--pilot-seed", "7" }, { "--pilot-seed", "7", "--pilot-skill", "weak" } }) {
        const auto parsed = parseCommandLine(args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        // At 60 frames a second, 0.150 s x 60 = 9 frames.
        EXPECT_EQ(parsed.options->pilotSkill.reactionFrames, 9); // 150 ms
        EXPECT_GT(parsed.options->pilotSkill.aimNoise, 0);
        EXPECT_EQ(parsed.options->pilotSkill.seed, 7u);
    }
    // Naming "pilot" gives the same exact skill as leaving the flag out, which the first check of
    // this test covers.
    EXPECT_TRUE(parseCommandLine({ "--pilot-skill", "pilot" }).options->pilotSkill.isExact());
}

TEST(CommandLine, RejectsUnknownFlagsAndBadValues)
{
    // Each entry is a complete argument list with one reason to fail. The edges matter most:
    // 2147483648 is one more than a signed 32-bit number holds, levels end at 48 so 0 and 49 both
    // fail, "12x" has a valid start but trailing text, and "nan" is a number to many parsers yet
    // no usable duration. In the list that ends in --level, the valid flags before it must not
    // rescue the missing value.
    const std::vector<std::vector<std::string>> bad = {
        { "--window" },
        { "headless" },
        { "--frames" },
        { "--frames", "-1" },
        { "--frames", "12x" },
        { "--time", "soon" },
        { "--time", "-5" },
        { "--time", "2147483648" },
        { "--battle-seconds", "-1" },
        { "--battle-seconds", "soon" },
        { "--battle-seconds", "nan" },
        { "--size", "640" },
        { "--size", "0x960" },
        { "--size", "640x" },
        { "--data-dir", "" },
        { "--assets", "" },
        { "--headless", "--frames", "10", "--level" },
        { "--level", "0" },
        { "--level", "49" },
        { "--level", "five" },
        { "--device-id", "" },
        { "--screenshot", "" },
        { "--report", "" },
        { "--analytics-url", "" },
        { "--content-url" },
        { "--autoplay", "yes" },
        { "--pilot-skill", "expert" },
        { "--pilot-seed", "-1" },
        { "--record", "" },
        { "--journey" },
        // A replay brings its own inputs.
        { "--replay", "a.replay", "--record", "b.replay" },
        { "--replay", "a.replay", "--journey", "walk.journey" },
        { "--renderer", "vulkan" },
        { "--renderer", "" },
        { "--renderer" },
    };
    for (const auto& args : bad) {
        const auto parsed = parseCommandLine(args);
        // front() needs a non-empty list, so an empty argument list cannot be added to the table;
        // it would be valid input anyway.
        EXPECT_FALSE(parsed.options) << args.front();
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CommandLine, RendererDefaultsToGlInAWindowAndSoftwareHeadless)
{
    // Pairs a command line with the renderer that rendererFor must pick for it.
    struct Case {
        std::vector<std::string> args;
        desktop::RendererChoice expected;
    };
    // The first two rows cover the default, which depends on --headless; the last two show that an
    // explicit --renderer wins over that default in both directions.
    const std::vector<Case> cases = {
        { {}, desktop::RendererChoice::Gl },
        { { "--headless" }, desktop::RendererChoice::Software },
        { { "--headless", "--renderer", "gl" }, desktop::RendererChoice::Gl },
        { { "--renderer", "software" }, desktop::RendererChoice::Software },
    };
    for (const Case& c : cases) {
        const auto parsed = parseCommandLine(c.args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(desktop::rendererFor(*parsed.options), c.expected) << testing::PrintToString(c.args);
    }
}

} // namespace
