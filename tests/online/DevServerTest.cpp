// The development server started in-process: the game's clients against it, and its
// signature check, codes and pack download driven directly.
#include "tests/online/RedemptionFixture.h"

#include "engine/net/HttpClient.h"
#include "online/CompactJson.h"
#include "online/kvAnalysis.h"
#include "persistence/Md5.h"
#include "tools/devserver/DevServer.h"

#include <httplib.h>

namespace {

using Shown = std::vector<std::string>;

// Each test runs a server of its own, with its events in an in-memory database. The pack file goes
// into dir_, which belongs to the base fixture, so it exists before server_ is built. Teardown
// runs the other way: the purge in the destructor, then server_, then the base fixture with the
// online singletons.
class DevServerTest : public RedemptionTest {
protected:
    DevServerTest()
        : server_({ .packFile = dir_.writeFile("pack.zip", kPack), .dbFile = ":memory:" })
    {
        // Port 0 lets the system pick a free port, which url() reads back through port(), so
        // parallel runs do not collide.
        EXPECT_TRUE(server_.start(0));
    }
    // The client lets go of its kept-alive connection first, so the server stops at once.
    ~DevServerTest() override { sk::HttpClient::purge(); }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server_.port()) + path;
    }

    // A hand-made analytics body whose signature uses `password`.
    static std::string signedBody(const std::string& password)
    {
        Json::Value body;
        const std::string postId = "dev-9_1700000000";
        body["POST_INFO"]["post_id"] = postId;
        body["POST_INFO"]["appname"] = kPackage;
        body["POST_INFO"]["device_id"] = "dev-9";
        // The signature covers post id, package and password, joined by the separator. Only this
        // member depends on `password`, so the signed and wrong-password bodies differ in nothing
        // else.
        body["POST_INFO"]["MD5"] = md5(postId + kSeparator + kPackage + kSeparator + password);
        // Indexing a null value with [0] turns it into a list of one, which is the single event
        // the store must hold after the signed upload.
        body["POST_DATA"]["share_info"][0]["id"] = "weibo";
        return writeCompactJson(body);
    }

    static constexpr const char* kPack = "PK\x03\x04 not really a zip";
    devserver::DevServer server_;
};

TEST_F(DevServerTest, StoresTheGamesEventsAndConfirmsThem)
{
    configureAnalytics(url("/analytics/"));
    kvAnalysis::sharedkvAnalysis()->gameLanched();
    kvAnalysis::sharedkvAnalysis()->share_info_push("weixin", 2, "WinLayer", kNow);
    // Completions run only in here, so the share is recorded while the launch is still unconfirmed
    // and its upload carries both: the store gets the launch, then the launch and the share.
    finishRequests();

    // An emptied list is stored as "", which differs from the "<absent>" of a key without an
    // entry.
    EXPECT_EQ(stored("game_start"), "");
    EXPECT_EQ(stored("share_info"), "");
    const std::vector<devserver::StoredEvent> events = server_.store().events();
    ASSERT_EQ(events.size(), 3u); // the launch (sent twice: both uploads carried it) and the share
    EXPECT_EQ(events[0].kind, "game_start");
    EXPECT_EQ(events[0].deviceId, kDeviceId);
    EXPECT_EQ(events[0].event, "{\"start_time\":\"1700000000\"}\n");
    EXPECT_EQ(events[2].kind, "share_info");
}

TEST_F(DevServerTest, OnlyCorrectlySignedUploadsAreConfirmed)
{
    const struct {
        const char* name;
        std::string body;
        bool confirmed;
    } cases[] = {
        { "signed", signedBody(kPassword), true },
        { "wrong password", signedBody("guessed!"), false },
        { "signature missing", R"({"POST_INFO":{"post_id":"a","appname":"b"},"POST_DATA":{}})", false },
        { "no POST_INFO", R"({"POST_DATA":{}})", false },
        { "not JSON", "0", false },
    };
    // A plain client posts the bodies directly, since the game's own uploader would not build the
    // malformed ones.
    httplib::Client client("127.0.0.1", server_.port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = client.Post("/analytics/", c.body, "application/json; charset=utf-8");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body == "0", c.confirmed) << answer->body;
        EXPECT_EQ(answer->status, c.confirmed ? 200 : 403);
    }
    ASSERT_EQ(server_.store().events().size(), 1u);
    EXPECT_EQ(server_.store().events()[0].deviceId, "dev-9");
}

// The cases share one server and one profile, so their order matters: the second SKYLARK-COINS is
// refused because the first used it up.
TEST_F(DevServerTest, CodesGrantOnceAndRefuseWhenUsedExpiredOrUnknown)
{
    const struct {
        const char* code;
        const char* shown;
        std::vector<int> gained;
    } cases[] = {
        { "SKYLARK-COINS", "granted:You got: CoinsX500. ", { 500, 0, 0 } },
        { "SKYLARK-COINS", "result:Code used", { 0, 0, 0 } },
        { "SKYLARK-ITEMS", "granted:You got: ShieldsX3. BombsX2. ", { 0, 3, 2 } },
        { "SKYLARK-USED", "result:Code used", { 0, 0, 0 } },
        { "SKYLARK-OLD", "result:Code expired", { 0, 0, 0 } },
        { "NO-SUCH-CODE", "result:Unknown code", { 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<int> before = inventory();
        redeem(url("/redemption/"), c.code);
        EXPECT_EQ(takeShown(), (Shown { "wait:Please wait", "close", c.shown }));
        const std::vector<int> after = inventory();
        // The profile keeps its gains between cases, so only the difference counts: SKYLARK-ITEMS
        // goes from 500, 0, 0 to 500, 3, 2, a gain of 0, 3, 2.
        EXPECT_EQ((std::vector<int> { after[0] - before[0], after[1] - before[1], after[2] - before[2] }),
            c.gained);
    }
}

TEST_F(DevServerTest, ServesThePackAtTheContentPath)
{
    httplib::Client client("127.0.0.1", server_.port());
    const auto pack = client.Get("/sklk/2/download.zip");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->status, 200);
    EXPECT_EQ(pack->body, kPack);

    // Default options name no pack file, so the same path must answer 404.
    devserver::DevServer withoutPack({});
    ASSERT_TRUE(withoutPack.start(0));
    const auto missing = httplib::Client("127.0.0.1", withoutPack.port()).Get("/sklk/2/download.zip");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

} // namespace
