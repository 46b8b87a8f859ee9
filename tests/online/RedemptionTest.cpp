// The redemption client against a server on 127.0.0.1: the request it sends and what
// every answer shape shows and grants.
#include "tests/online/RedemptionFixture.h"

#include "online/CompactJson.h"
#include "online/OnlineSettings.h"
#include "online/RedemptionAnswer.h"
#include "persistence/Md5.h"
#include "tests/support/SaveWrites.h"

#include <climits>
#include <cstdlib>
#include <optional>

namespace {

using Shown = std::vector<std::string>;

// The two requests are sent 90 seconds apart so that a post id made anew for each request would
// end in 1700000090. The test demands that it still ends in 1700000000 the second time, so the id
// belongs to the run and not to the request.
TEST_F(RedemptionTest, RequestIsSignedAndKeepsItsPostIdForTheRun)
{
    RecordingServer server;
    // Result "1" is a refusal, so neither request changes the inventory. This test looks only at
    // what was sent and logged.
    server.answer(200, "{\"result\":\"1\"}");
    redeem(server.url(), "ABC-123");
    clock_->advance(90);
    redeem(server.url(), "XYZ");

    ASSERT_EQ(server.bodies().size(), 2u);
    EXPECT_EQ(server.contentTypes()[0], "application/json; charset=utf-8");
    const Json::Value first = parseBody(server.bodies()[0]);
    // The closing newline is part of what writeCompactJson returns, so it belongs in the expected
    // text.
    EXPECT_EQ(writeCompactJson(first["POST_DATA"]), "{\"redemption_code\":\"ABC-123\"}\n");
    const Json::Value& info = first["POST_INFO"];
    const std::string postId = std::string(kDeviceId) + "_1700000000";
    EXPECT_EQ(info["post_id"], postId);
    EXPECT_EQ(info["post_device_time"], "1700000000");
    // The digest covers the post id, the package and the password, in this order and with the
    // separator between them. The password goes into the request only through this digest.
    EXPECT_EQ(info["MD5"], md5(postId + kSeparator + kPackage + kSeparator + kPassword));
    EXPECT_EQ(info["sdk_version"], "1");
    EXPECT_EQ(info["os_type"], "android");
    EXPECT_EQ(info["device_id"], kDeviceId);
    EXPECT_EQ(info["imsi"], "value-of-getIMSI");
    EXPECT_FALSE(info.isMember("device_id_type"));
    // The exact count catches a field added or dropped that no line above names. A deliberate
    // change to the request has to update this number too.
    EXPECT_EQ(info.size(), 22u);

    const Json::Value second = parseBody(server.bodies()[1]);
    // Comparing the whole object covers the post id, the device time and the digest at once.
    // Between the two requests only the code in POST_DATA may differ.
    EXPECT_EQ(second["POST_INFO"], info);
    EXPECT_EQ(second["POST_DATA"]["redemption_code"], "XYZ");

    bool logged = false;
    for (const std::string& line : logLines()) {
        // The matching line may stand anywhere in the log, so the flag is collected over the whole
        // loop. The loop must not stop early, because every line is also searched for the
        // password.
        logged = logged || line == "RedemptionCodeManagerJsonData:" + server.bodies()[0];
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
    EXPECT_TRUE(logged);
}

// Each row is one answer of the server, with the text and the inventory change it must lead to.
// Items are named in the order of the answer and are not merged: ShieldsX3, CoinsX1 and ShieldsX1
// appear as three entries, while the inventory gains 3 + 1 = 4 shields and 1 coin. An item with a
// known id but no usable count is still named, with X0. An unknown id, a missing id or an id that
// is not a string leaves no trace in the text.
TEST_F(RedemptionTest, EveryAnswerShowsItsTextAndGrantsOnlyWhatItNames)
{
    const struct {
        const char* name;
        int status;
        std::string body;
        const char* shown; // after the waiting text closed; "" for nothing
        std::vector<int> gained; // coins, invincible, bombs
    } cases[] = {
        { "coins and bombs", 200,
            R"({"result":"0","items":[{"id":"01","count":"500"},{"id":"03","count":"2"}]})",
            "granted:You got: CoinsX500. BombsX2. ", { 500, 0, 2 } },
        { "every kind", 200,
            R"({"result":"0","items":[{"id":"02","count":"3"},{"id":"01","count":"1"},{"id":"02","count":"1"}]})",
            "granted:You got: ShieldsX3. CoinsX1. ShieldsX1. ", { 1, 4, 0 } },
        { "empty items", 200, R"({"result":"0","items":[]})", "granted:You got: ", { 0, 0, 0 } },
        { "unknown ids and broken items", 200,
            R"({"result":"0","items":[{"id":"04","count":"9"},{"id":"02"},{"count":"5"},7,{"id":1,"count":"3"}]})",
            "granted:You got: ShieldsX0. ", { 0, 0, 0 } },
        { "counts read by leading digits", 200,
            R"({"result":"0","items":[{"id":"01","count":"12abc"},{"id":"03","count":"-4"},{"id":"03","count":3}]})",
            "granted:You got: CoinsX12. BombsX0. BombsX0. ", { 12, 0, 0 } },
        { "items missing", 200, R"({"result":"0"})", "result:No rewards", { 0, 0, 0 } },
        { "items not a list", 200, R"({"result":"0","items":{"id":"01","count":"5"}})", "result:No rewards",
            { 0, 0, 0 } },
        { "result 1", 200, R"({"result":"1","items":[{"id":"01","count":"500"}]})", "result:Unknown code",
            { 0, 0, 0 } },
        { "result 2", 200, R"({"result":"2"})", "result:Code used", { 0, 0, 0 } },
        { "result 3", 200, R"({"result":"3"})", "result:Code expired", { 0, 0, 0 } },
        { "result 7", 200, R"({"result":"7"})", "", { 0, 0, 0 } },
        { "result as the number 0", 200, R"({"result":0,"items":[{"id":"01","count":"500"}]})",
            "result:No connection", { 0, 0, 0 } },
        { "result as another number", 200, R"({"result":1})", "result:No connection", { 0, 0, 0 } },
        { "result null", 200, R"({"result":null})", "result:No connection", { 0, 0, 0 } },
        { "result missing", 200, R"({"items":[{"id":"01","count":"500"}]})", "result:No connection",
            { 0, 0, 0 } },
        { "not JSON", 200, "Internal error", "result:No connection", { 0, 0, 0 } },
        { "empty body", 200, "", "result:No connection", { 0, 0, 0 } },
        { "a list", 200, R"([{"result":"0"}])", "result:No connection", { 0, 0, 0 } },
        { "nested too deeply", 200, std::string(5000, '[') + std::string(5000, ']'), "result:No connection",
            { 0, 0, 0 } },
        { "server error", 500, R"({"result":"0","items":[{"id":"01","count":"500"}]})",
            "result:No connection", { 0, 0, 0 } },
    };
    // One server and one inventory serve all rows, so what a row grants is still there when the
    // next one starts.
    RecordingServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(c.status, c.body);
        // The totals are taken before each request because earlier rows have already added to
        // them. Only the difference is compared with the row.
        const std::vector<int> before = inventory();
        redeem(server.url(), "CODE");
        // The waiting text is shown and closed for every answer, including the unknown result "7",
        // which shows nothing after it.
        Shown expected { "wait:Please wait", "close" };
        if (*c.shown) expected.push_back(c.shown);
        EXPECT_EQ(takeShown(), expected);
        const std::vector<int> after = inventory();
        // The differences follow the order of inventory(): coins, invincible items, bombs. The
        // extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((std::vector<int> { after[0] - before[0], after[1] - before[1], after[2] - before[2] }),
            c.gained);
    }
}

// The first count is larger than an int can hold, which tries the reading of the number. The
// second item then adds 5 more, which tries the sum. The balance must end at INT_MAX and not wrap
// round to a negative value.
TEST_F(RedemptionTest, HugeCountsSaturateTheCoins)
{
    RecordingServer server;
    server.answer(
        200, R"({"result":"0","items":[{"id":"01","count":"99999999999"},{"id":"01","count":"5"}]})");
    redeem(server.url(), "CODE");
    EXPECT_EQ(inventory()[0], INT_MAX);
}

// An accepting answer of `count` one-coin items.
std::string coinFlood(int count)
{
    // Each item is worth exactly one coin, so the coins gained equal the number of items granted.
    // For a count of 2 the list holds two equal objects with one comma between them. The comma is
    // made a std::string first because two character pointers cannot be added.
    std::string items;
    for (int i = 0; i < count; ++i)
        items += std::string(i ? "," : "") + R"({"id":"01","count":"1"})";
    return R"({"result":"0","items":[)" + items + "]}";
}

// An answer with more items than the limit is refused as a whole: with a limit of 3, four items
// grant nothing, not the first three. The limit comes from the override, from the environment or
// from the default of 100. The rows try it at its exact value and one above.
TEST_F(RedemptionTest, AnAnswerUpToTheItemLimitIsGrantedInOneSaveAndALargerOneNotAtAll)
{
    const struct {
        const char* name;
        std::optional<uint64_t> limit; // the override
        const char* environment; // SKYLARK_REDEMPTION_ITEM_LIMIT, or null
        int items;
        bool granted;
    } cases[] = {
        { "default limit, as many items", std::nullopt, nullptr, 100, true },
        { "default limit, one more", std::nullopt, nullptr, 101, false },
        { "default limit, a flood", std::nullopt, nullptr, 20000, false },
        { "limit 3, as many items", 3, nullptr, 3, true },
        { "limit 3, one more", 3, nullptr, 4, false },
        { "limit 0 refuses any item", 0, nullptr, 1, false },
        { "the environment sets it", std::nullopt, "3", 4, false },
        { "an environment value that is no number counts as the default", std::nullopt, "lots", 100, true },
        { "limit raised, a flood in one save", 20000, nullptr, 20000, true },
    };
    RecordingServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The override outlives a row, so it is set for each one. An empty optional clears it,
        // which differs from 0, a real limit that refuses any item.
        OnlineSettings::setLimitOverride(OnlineSettings::Limit::RedemptionItems, c.limit);
        // The variable is removed when a row names none, or the "3" of an earlier row would also
        // limit the rows after it.
        if (c.environment)
            setenv("SKYLARK_REDEMPTION_ITEM_LIMIT", c.environment, 1);
        else
            unsetenv("SKYLARK_REDEMPTION_ITEM_LIMIT");
        server.answer(200, coinFlood(c.items));
        const int coinsBefore = inventory()[0];
        // The count covers only what is written while the request runs. Saving after each item
        // would show here as a number that grows with the items, yet 20000 items must still give
        // 2.
        const int filesWritten = sk::test::filesWrittenBy([&] { redeem(server.url(), "CODE"); });
        const Shown shown = takeShown();
        // This has to stop the test on failure, because back() on an empty vector is undefined.
        ASSERT_FALSE(shown.empty());
        if (c.granted) {
            EXPECT_EQ(inventory()[0], coinsBefore + c.items);
            EXPECT_EQ(filesWritten, 2) << "the save and its backup, once for the whole answer";
            // Searching with rfind from position 0 tests only the start of the text. The full text
            // repeats the coin entry for each item, up to 20000 times.
            EXPECT_EQ(shown.back().rfind("granted:You got: CoinsX1. ", 0), 0u);
        } else {
            EXPECT_EQ(inventory()[0], coinsBefore);
            EXPECT_EQ(filesWritten, 0);
            EXPECT_EQ(shown.back(), "result:No connection");
        }
    }
    // Both settings belong to the process, so they are cleared here for the tests that run after
    // this one.
    OnlineSettings::setLimitOverride(OnlineSettings::Limit::RedemptionItems, std::nullopt);
    unsetenv("SKYLARK_REDEMPTION_ITEM_LIMIT");
}

// The test relies on nothing listening on port 1 of the local machine. With no answer at all, the
// waiting text must still close before the failure is shown.
TEST_F(RedemptionTest, UnreachableServerShowsTheConnectionText)
{
    redeem("http://127.0.0.1:1/", "CODE");
    EXPECT_EQ(takeShown(), (Shown { "wait:Please wait", "close", "result:No connection" }));
}

// The single entry also shows that opening the dialog puts up no waiting text. That comes only
// with sending a code.
TEST_F(RedemptionTest, CodeDialogIsOpenedThroughTheUi)
{
    RedemptionCodeManager::sharedRedemptionCodeManager()->showRedemptionCodeDialog();
    EXPECT_EQ(takeShown(), (Shown { "dialog" }));
}

// Every cut-off form of an accepting answer is unusable, none grants anything.
TEST(RedemptionAnswerText, EveryCutOffAnswerIsAConnectionFailure)
{
    const std::string whole = R"({"result":"0","items":[{"id":"01","count":"500"},{"id":"03","count":"2"}]})";
    // The loop starts with the empty text and stops one character short of the whole. The last cut
    // therefore lacks nothing but the closing brace, with both items already complete.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        // The first argument stays true throughout, so the refusal comes from the text alone.
        const RedemptionAnswer answer = parseRedemptionAnswer(true, whole.substr(0, length));
        EXPECT_FALSE(answer.accepted);
        EXPECT_EQ(answer.textKey, "connectWrongContent");
    }
    // The uncut text must give both items. This proves that the sample itself is valid and that
    // the failures above come from the cut.
    EXPECT_EQ(parseRedemptionAnswer(true, whole).items.size(), 2u);
}

} // namespace
