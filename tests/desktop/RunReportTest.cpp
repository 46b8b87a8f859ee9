/*
 * Checks the JSON text made from a run report by parsing it again with jsoncpp and reading the
 * members by name. It also covers the pack members, present just when a pack result is set, and a
 * write to a path that cannot be opened.
 */
#include "desktop/RunReport.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <sstream>

namespace {

TEST(RunReport, HoldsEveryFieldUnderItsName)
{
    desktop::RunReport report;
    report.level = 12;
    report.endless = true;
    report.result = "passed";
    report.stars = 3;
    report.score = 45210;
    report.coins = 318;
    report.distance = 2460;
    report.kills = 97;
    report.frames = 7201;
    report.saved = false;
    report.boss = 33;
    Json::Value root;
    std::istringstream in(desktop::runReportJson(report));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr));
    // Eleven fields are set above and eleven members expected, so an extra member, such as a pack
    // entry for a run without one, fails here.
    EXPECT_EQ(root.size(), 11u);
    EXPECT_EQ(root["level"].asInt(), 12);
    EXPECT_TRUE(root["endless"].asBool());
    EXPECT_EQ(root["result"].asString(), "passed");
    EXPECT_EQ(root["stars"].asInt(), 3);
    EXPECT_EQ(root["score"].asInt(), 45210);
    EXPECT_EQ(root["coins"].asInt(), 318);
    EXPECT_EQ(root["distance"].asInt(), 2460);
    EXPECT_EQ(root["kills"].asInt(), 97);
    EXPECT_EQ(root["frames"].asUInt64(), 7201u);
    EXPECT_FALSE(root["saved"].asBool());
    EXPECT_EQ(root["boss"].asInt(), 33);
}

TEST(RunReport, NamesThePackOnlyForARunThatDownloadedIt)
{
    // Uses EXPECT rather than ASSERT because a gtest ASSERT returns without a value, which a
    // lambda returning Json::Value does not allow.
    const auto parsed = [](const desktop::RunReport& report) {
        Json::Value root;
        std::istringstream in(desktop::runReportJson(report));
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr));
        return root;
    };
    desktop::RunReport report;
    // A fresh report has no pack result, so the member must be absent rather than empty.
    EXPECT_FALSE(parsed(report).isMember("pack"));
    report.pack = "failed";
    report.packError = 3;
    const Json::Value root = parsed(report);
    EXPECT_EQ(root["pack"].asString(), "failed");
    EXPECT_EQ(root["pack_error"].asInt(), 3);
}

TEST(RunReport, UnwritablePathFails)
{
    // The parent directory does not exist, so the file cannot be created and the function must
    // return false.
    EXPECT_FALSE(desktop::writeRunReport("/nonexistent-dir/run.json", {}));
}

} // namespace
