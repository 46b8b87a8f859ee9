/*
 * Tests reading property lists into Value trees, and the accessors of Value itself. Good input
 * must give exact values and, for the fixture file, a silent log; bad input must give a null value
 * and exactly one log line, never a partly filled tree. The file tests look up bare names in the
 * fixture and scratch directories, while the others parse text directly.
 */
#include "engine/io/Plist.h"
#include "engine/io/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

using sk::Value;
using sk::test::LogCapture;

class PlistFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The test run must set this variable; without it the assertion ends the set-up and the
        // test body does not run.
        const char* source = std::getenv("SKYLARK_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        sk::FileUtils::shared().setResourceRoots({ std::string(source) + "/tests/engine/data", dir.path() });
    }
    // The file utilities are shared by the whole process, so they are purged after each test. This
    // happens before dir is destroyed.
    void TearDown() override { sk::FileUtils::purge(); }

    sk::test::ScratchDir dir;
};

TEST_F(PlistFile, ReadsNestedFixtureThroughSearchPath)
{
    LogCapture log;
    const Value v = sk::readPlistFile("nested.plist");
    ASSERT_EQ(v.type(), Value::Type::Dictionary);
    EXPECT_EQ(v.size(), 11u);
    // Entities are decoded, and the last character is the two UTF-8 bytes of a u with diaeresis.
    EXPECT_EQ(v["title"].asString(), "Sky & <Lark> \xc3\xbc");
    EXPECT_EQ(v["padded"].asString(), "  two spaces  ");
    EXPECT_EQ(v["empty"].type(), Value::Type::String);
    EXPECT_EQ(v["count"].asInt(), -42);
    // Five billion does not fit in 32 bits, so it is read as a double.
    EXPECT_EQ(v["big"].asDouble(), 5e9);
    EXPECT_EQ(v["speed"].asDouble(), 0.125);
    EXPECT_TRUE(v["on"].asBool());
    // The default passed is true, so a missing key or a wrong type could not pass for false.
    EXPECT_FALSE(v["off"].asBool(true));
    EXPECT_EQ(v["made"].asString(), "2014-05-01T12:00:00Z");
    EXPECT_EQ(v["blob"].asString(), "AAEC");

    const Value& frames = v["frames"];
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]["name"].asString(), "lady_0.png");
    EXPECT_EQ(frames[0]["rect"], (Value::Array { 0, 0, 96, 128 }));
    EXPECT_EQ(frames[1].type(), Value::Type::Array);
    EXPECT_EQ(frames[2].asInt(), 1000);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlistFile, MissingOrMalformedFileGivesNullAndOneLine)
{
    dir.writeFile("broken.plist", "<plist><dict><key>a</key></dict></plist>");
    for (const char* name : { "absent.plist", "broken.plist" }) {
        SCOPED_TRACE(name);
        // A new capture for each file keeps the line counts apart.
        LogCapture log;
        EXPECT_TRUE(sk::readPlistFile(name).isNull());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(name), std::string::npos);
    }
}

TEST(Plist, MalformedTextGivesNullAndOneLine)
{
    // Numbers must use up their whole text, so 12x and 1.5.2 fail, as does an integer beyond 64
    // bits. In the last case one unknown tag discards the whole array, including the good string
    // before it.
    const char* cases[] = {
        "not xml at all",
        "<plist><dict>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>value without key</string></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><integer></integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><real>1.5.2</real></plist>",
        "<plist><array><string>ok</string><unknown/></array></plist>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_TRUE(sk::parsePlist(text).isNull());
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(Plist, TextIsKeptAsWrittenAndTinyRealsAreValues)
{
    // Blank text is content, not layout. A comment vanishes but the text on both sides is joined,
    // so " a " and " b " give two spaces in the middle. The tiny reals lie below the normal range
    // of a double: they keep their value, or become 0 when too small even for that. They must not
    // fail as overflow does.
    const struct {
        const char* text;
        Value expected;
    } cases[] = {
        { "<string>   </string>", "   " },
        { "<string>\t\n </string>", "\t\n " },
        { "<string></string>", "" },
        { "<string/>", "" },
        { "<string> a <!-- note --> b </string>", " a  b " },
        { "<string>a<!--1-->b<!--2-->c</string>", "abc" },
        { "<string>&lt; &amp; <![CDATA[<raw>]]></string>", "< & <raw>" },
        { "<dict><key> </key><string>blank key</string></dict>", Value::Dictionary { { " ", "blank key" } } },
        { "<real>5e-324</real>", 5e-324 },
        { "<real>-2.2e-310</real>", -2.2e-310 },
        { "<real>1e-400</real>", 0.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sk::parsePlist(std::string("<plist>") + c.text + "</plist>"), c.expected);
    }
}

TEST(Plist, OverflowAndDeepNestingFailTheList)
{
    // The 90 arrays are properly closed, so only their depth can make this text fail.
    std::string deep;
    for (int i = 0; i < 90; ++i)
        deep += "<array>";
    for (int i = 0; i < 90; ++i)
        deep += "</array>";
    for (const std::string& text :
        { std::string("<real>1e400</real>"), std::string("<real>-1e999</real>"), deep }) {
        // The nested text is 1350 characters long, so the trace shows just its start.
        SCOPED_TRACE(text.substr(0, 40));
        LogCapture log;
        EXPECT_TRUE(sk::parsePlist("<plist>" + text + "</plist>").isNull());
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(Plist, BareValueAndLaterKeyWins)
{
    // The outer plist element may be left out.
    EXPECT_EQ(sk::parsePlist("<array><true/><string>x</string></array>"), (Value::Array { true, "x" }));
    const Value v = sk::parsePlist("<plist><dict><key>k</key><integer>1</integer>"
                                   "<key>k</key><integer>2</integer></dict></plist>");
    EXPECT_EQ(v["k"].asInt(), 2);
    // An empty list is null as well, so null alone does not tell a caller that parsing failed.
    EXPECT_TRUE(sk::parsePlist("<plist/>").isNull());
}

TEST(Value, TypedAccessorsFallBackToDefaults)
{
    // 2 to the power 40 is too large for a 32-bit int, so asInt gives the default instead of a
    // cut-off number.
    const Value big = int64_t { 1 } << 40;
    const Value dict = Value::Dictionary { { "a", Value::Dictionary { { "b", Value::Array { 1, 2 } } } } };
    EXPECT_EQ(Value(3).asDouble(), 3.0);
    // Fractions are cut towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(Value(2.9).asInt(), 2);
    EXPECT_EQ(Value(-2.9).asInt(), -2);
    // Converting a double outside the range of int, or NaN, is undefined in C++, so these must
    // take the default.
    EXPECT_EQ(Value(1e20).asInt(7), 7);
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).asInt(7), 7);
    EXPECT_EQ(big.asInt(9), 9);
    // Types are not converted into one another: the text "12" is no number and true is not 1.
    EXPECT_EQ(Value("12").asInt(5), 5);
    EXPECT_EQ(Value(true).asInt(4), 4);
    // Asking with both defaults shows that the number 1 is ignored: the answer follows the default
    // each time.
    EXPECT_TRUE(Value(1).asBool(true));
    EXPECT_FALSE(Value(1).asBool(false));
    EXPECT_EQ(Value(1).asString("d"), "d");
    EXPECT_TRUE(Value().asArray().empty());

    EXPECT_EQ(dict["a"]["b"][1].asInt(), 2);
    EXPECT_TRUE(dict["a"]["b"][2].isNull());
    // A failed lookup gives a null value that can be indexed again, so a long path needs no check
    // at each level.
    EXPECT_TRUE(dict["missing"]["deeper"][0].isNull());
    EXPECT_EQ(dict["a"]["missing"].asString("fallback"), "fallback");
    // Unlike the index operator, find returns a null pointer for an absent key, so its result must
    // be checked before use.
    EXPECT_EQ(dict.find("missing"), nullptr);
    ASSERT_NE(dict.find("a"), nullptr);
    EXPECT_EQ(dict.find("a")->size(), 1u);
    EXPECT_EQ(Value(3)[0].type(), Value::Type::Null);
}

} // namespace
