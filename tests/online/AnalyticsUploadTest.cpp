// The analytics upload against a server on 127.0.0.1: the request of a fresh install,
// what each answer does to the store, events recorded while requests are in flight,
// and what the log shows.
#include "tests/online/OnlineFixture.h"

#include "content/LevelManager.h"
#include "online/CompactJson.h"
#include "online/kvAnalysis.h"
#include "persistence/Base64.h"
#include "persistence/Md5.h"
#include "persistence/SimpleEncode.h"
#include "platform/PlatformInfo.h"

#include <set>

namespace {

// The names under which the store keeps its events, used to check that none is left behind.
constexpr const char* kKinds[]
    = { "game_start", "levels_info", "items_info", "coins_info", "share_info", "hero_info" };

// Points the uploader at a recording server, so a test can read back each request and compare it
// with what the store still holds.
class AnalyticsUpload : public OnlineTest {
protected:
    // The server is a member, so it is already built when this body asks for its address.
    AnalyticsUpload() { configureAnalytics(server_.url()); }

    kvAnalysis& uploader() { return *kvAnalysis::sharedkvAnalysis(); }

    // POST_DATA of the n-th request.
    Json::Value data(size_t n) { return parseBody(server_.bodies().at(n))["POST_DATA"]; }

    RecordingServer server_;
};

TEST_F(AnalyticsUpload, FreshInstallSendsOneSignedLaunchEvent)
{
    uploader().gameLanched();
    finishRequests();

    ASSERT_EQ(server_.bodies().size(), 1u);
    EXPECT_EQ(server_.contentTypes()[0], "application/json; charset=utf-8");
    const std::string body = server_.bodies()[0];
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check. It fixes the order of the output too: the data before the info, and the MD5 first
    // within the info.
    EXPECT_EQ(
        body.rfind(
            "{\"POST_DATA\":{\"game_start\":[{\"start_time\":\"1700000000\"}]},\"POST_INFO\":{\"MD5\":\"", 0),
        0u)
        << body;
    const Json::Value info = parseBody(body)["POST_INFO"];
    const std::string postId = std::string(kDeviceId) + "_1700000000";
    // The signature covers the id, the package and the password, joined by the separator. The
    // password goes into the digest and is not among the fields expected below.
    EXPECT_EQ(info["MD5"], md5(postId + kSeparator + kPackage + kSeparator + kPassword));

    // Values of the form "value-of-" plus a method name show which platform call filled each
    // field, so two swapped fields would be noticed.
    const std::map<std::string, std::string> expected {
        { "post_id", postId },
        { "post_device_time", "1700000000" },
        { "appname", kPackage },
        { "MD5", info["MD5"].asString() },
        { "os_type", "android" },
        { "os_version", "value-of-getAndroidVersion" },
        { "device_id", kDeviceId },
        { "phone_model", "value-of-getPhoneModel" },
        { "operators", "value-of-getOperator" },
        { "channel_type", "value-of-getChannelType" },
        { "channel_id", "value-of-getChannelID" },
        { "version", "value-of-getVersion" },
        { "sdk_version", "5" },
        { "imsi", "value-of-getIMSI" },
        { "device_id_type", "value-of-getDeviceIDType" },
        { "access", "value-of-getAccess" },
        { "idfv", "" },
        { "idfa", "" },
        { "country", "value-of-getCountry" },
        { "language", "value-of-getLanguage" },
        { "resolution", "value-of-getScreenResolution" },
        { "isdebug", "NO" },
        { "time_zone", "value-of-getTimeZone" },
    };
    std::map<std::string, std::string> sent;
    for (const std::string& name : info.getMemberNames())
        sent[name] = info[name].asString();
    // Comparing whole maps also catches a field that is missing or one too many.
    EXPECT_EQ(sent, expected);
}

TEST_F(AnalyticsUpload, EncodedModeHidesNamesAndValuesButNotTheSignature)
{
    uploader().setKvFlag(true);
    uploader().gameLanched();
    finishRequests();

    // Names are encoded, hashed and put in Base64, while values skip the hash. The expected names
    // are built the same way here, since the plain ones no longer occur in the body.
    const auto name = [](const char* text) { return Base64Encode(md5(simple_encode(text))); };
    const Json::Value body = parseBody(server_.bodies().at(0));
    const Json::Value& info = body[name("POST_INFO")];
    const std::string postId = std::string(kDeviceId) + "_1700000000";
    EXPECT_EQ(info[name("post_id")], Base64Encode(simple_encode(postId)));
    // The signature's value is the same hex digest as in plain mode, computed from the plain id.
    // Only its name is changed.
    EXPECT_EQ(info[name("MD5")], md5(postId + kSeparator + kPackage + kSeparator + kPassword));
    EXPECT_EQ(body[name("POST_DATA")][name("game_start")].size(), 1u);
    EXPECT_FALSE(body.isMember("POST_INFO"));
}

// One server answer and whether it confirms the upload. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct Answer {
    const char* name;
    int status;
    const char* body;
    bool confirms;
};

class AnalyticsAnswer : public AnalyticsUpload, public testing::WithParamInterface<Answer> { };

// Only a 2xx answer whose body is exactly "0" empties the store; anything else keeps
// every event for the next upload, which then carries old and new ones.
TEST_P(AnalyticsAnswer, OnlyZeroEmptiesTheStore)
{
    server_.answer(GetParam().status, GetParam().body);
    // The launch and the share each start an upload, while the item event waits for the next one.
    // Two requests go out here, so the one after the relaunch has index 2.
    uploader().gameLanched();
    uploader().items_info_push(1, 1, -1, 3, "GameLayer", kNow);
    uploader().share_info_push("weixin", 3, "WinLayer", kNow);
    finishRequests();

    if (GetParam().confirms) {
        for (const char* kind : kKinds)
            EXPECT_EQ(stored(kind), "") << kind;
    } else {
        EXPECT_EQ(parseJson(stored("game_start")).size(), 1u);
        EXPECT_EQ(parseJson(stored("items_info")).size(), 1u);
    }

    relaunch();
    configureAnalytics(server_.url());
    // Gives the second launch a start time of its own, 1700000060, to tell it from a kept
    // 1700000000.
    clock_->advance(60);
    uploader().gameLanched();
    finishRequests();
    const Json::Value next = data(2);
    // Serves as the number of kept events of each kind and as the index of the new launch, which
    // comes after any kept one.
    const unsigned old = GetParam().confirms ? 0 : 1;
    EXPECT_EQ(next["game_start"].size(), old + 1);
    EXPECT_EQ(next["game_start"][old]["start_time"], "1700000060");
    EXPECT_EQ(next["items_info"].size(), old);
    EXPECT_EQ(next["share_info"].size(), old);
    // A kind without events is left out of the request altogether. The value has to be const for
    // this check, as reading a missing member of a non-const one would add it.
    EXPECT_EQ(next.isMember("items_info"), !GetParam().confirms);
}

// The last row has the right body with the wrong status, the other failing rows the right status
// with the wrong body, so both conditions are tested separately.
INSTANTIATE_TEST_SUITE_P(Answers, AnalyticsAnswer,
    testing::Values(Answer { "zero", 200, "0", true }, Answer { "one", 200, "1", false },
        Answer { "zeroAndLineBreak", 200, "0\n", false }, Answer { "blankAndZero", 200, " 0", false },
        Answer { "empty", 200, "", false }, Answer { "serverError", 500, "0", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsUpload, UnreachableServerKeepsTheEvents)
{
    // Replaces the address set by the fixture with a port on which no server is expected to
    // listen.
    configureAnalytics("http://127.0.0.1:1/");
    uploader().gameLanched();
    finishRequests();
    EXPECT_EQ(parseJson(stored("game_start")).size(), 1u);
}

// Two uploads in flight at once, each confirmed: an event recorded after both were
// built, and one carried only by the second, are handled by what each request carried.
TEST_F(AnalyticsUpload, EventsRecordedDuringAnUploadSurviveItsConfirmation)
{
    uploader().gameLanched(); // upload A: start 1
    clock_->advance(1);
    uploader().game_start_push(kNow + 1);
    uploader().share_info_push("weibo", 4, "WinLayer", kNow + 1); // upload B: starts 1-2, the share
    uploader().game_start_push(kNow + 2);
    uploader().levels_info_push(kNow, kNow + 2, 0, 4, 2);
    finishRequests();

    ASSERT_EQ(server_.bodies().size(), 2u);
    EXPECT_EQ(data(0)["game_start"].size(), 1u);
    EXPECT_EQ(data(1)["game_start"].size(), 2u);
    // Upload A carried one start and upload B two, with the first in both. Removing by count would
    // take three and lose the start at 1700000002, so this one surviving shows that removal goes
    // by event.
    const Json::Value starts = parseJson(stored("game_start"));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["start_time"], "1700000002");
    EXPECT_EQ(parseJson(stored("levels_info")).size(), 1u);
    // Recorded before upload B was built and carried by it, unlike the level event, which came
    // later and stays.
    EXPECT_EQ(stored("share_info"), "");

    uploader().uploadRequest();
    finishRequests();
    for (const char* kind : kKinds)
        EXPECT_EQ(stored(kind), "") << kind;
}

TEST_F(AnalyticsUpload, CompletedShareRecordsItsEventAndUploads)
{
    // The share event takes its level from here and writes it as text, "9".
    LevelManager::sharedLevelManager()->setCurrentLevel(9);
    PlatformInfo::shareSuccess("weixin");
    server_.answer(200, "1");
    finishRequests();
    const Json::Value shares = data(0)["share_info"];
    ASSERT_EQ(shares.size(), 1u);
    // The compact writer puts the names in alphabetical order and ends with a line break.
    EXPECT_EQ(writeCompactJson(shares[0]),
        "{\"id\":\"weixin\",\"level\":\"9\",\"scene\":\"WinLayer\",\"time\":\"1700000000\"}\n");
}

TEST_F(AnalyticsUpload, LogShowsTheExchangeButNeverTheSecrets)
{
    for (const bool logFlag : { true, false }) {
        SCOPED_TRACE(logFlag);
        relaunch();
        configureAnalytics(server_.url(), logFlag);
        // The log keeps growing over both passes, so only the lines added after this point belong
        // to the current one.
        const size_t before = logLines().size();
        uploader().gameLanched();
        finishRequests();
        const std::vector<std::string> all = logLines();
        const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
        if (!logFlag) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // A confirmed upload logs these five lines in this order: the request body first, the
        // server's answer last.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "jsonData:" + server_.bodies().back());
        EXPECT_EQ(lines[1], "request type 1");
        EXPECT_EQ(lines[2], "answer ------>oked");
        EXPECT_EQ(lines[3], "response code: 200");
        EXPECT_EQ(lines[4], "the str is 0");
        // The first line holds the whole request body, so this also shows that neither secret is
        // sent in plain text.
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
            EXPECT_EQ(line.find(kSeparator), std::string::npos) << line;
        }
    }
}

} // namespace
