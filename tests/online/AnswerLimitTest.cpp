// Answers longer than the answer limit, from a server on 127.0.0.1: a long but valid
// redemption answer and bodies that never end fail as a lost connection, soon and without
// being held whole.
#include "tests/online/RedemptionFixture.h"

#include "online/CompactJson.h"
#include "online/OnlineSettings.h"
#include "online/kvAnalysis.h"
#include "tests/support/LocalHttpServer.h"

#include <atomic>

namespace {

using Shown = std::vector<std::string>;

constexpr size_t kBlock = 64 * 1024;

// POST "/long" answers a grant of 500 coins padded past the limit; POST "/endless" sends
// blocks until the client hangs up (or, as a bound, 64 MiB).
class LongAnswerServer {
public:
    LongAnswerServer()
    {
        http_.server.Post("/long", [](const httplib::Request&, httplib::Response& res) {
            const std::string padding(OnlineSettings::limit(OnlineSettings::Limit::AnswerBytes), ' ');
            res.set_content(
                R"({"result":"0","items":[{"id":"01","count":"500"}]})" + padding, "application/json");
        });
        http_.server.Post("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/json", [this](size_t offset, httplib::DataSink& sink) {
                    const std::string block(kBlock, offset == 0 ? '{' : ' ');
                    sent += block.size();
                    return offset < (64u << 20) && sink.write(block.data(), block.size());
                });
        });
        EXPECT_TRUE(http_.start());
    }
    std::string url(const char* path) const { return http_.url(path); }

    std::atomic<size_t> sent = 0;

private:
    sk::test::LocalHttpServer http_;
};

class AnswerLimitTest : public RedemptionTest {
protected:
    LongAnswerServer server;
};

TEST_F(AnswerLimitTest, ARedemptionAnswerOverTheLimitGrantsNothing)
{
    for (const char* path : { "/long", "/endless" }) {
        SCOPED_TRACE(path);
        server.sent = 0;
        redeem(server.url(path), "CODE");
        EXPECT_EQ(takeShown(), (Shown { "wait:Please wait", "close", "result:No connection" }));
        EXPECT_EQ(inventory(), (std::vector<int> { 0, 0, 0 }));
    }
    // The endless answer was given up a few blocks past the limit.
    EXPECT_LT(server.sent, 8 * OnlineSettings::limit(OnlineSettings::Limit::AnswerBytes));
}

TEST_F(AnswerLimitTest, AnAnalyticsUploadWithAnEndlessAnswerEndsAndKeepsTheEvents)
{
    configureAnalytics(server.url("/endless"));
    kvAnalysis::sharedkvAnalysis()->gameLanched();
    finishRequests();
    EXPECT_EQ(parseJson(stored("game_start")).size(), 1u);
    EXPECT_LT(server.sent, 8 * OnlineSettings::limit(OnlineSettings::Limit::AnswerBytes));
}

TEST_F(AnswerLimitTest, TheLimitIsASetting)
{
    OnlineSettings::setLimitOverride(OnlineSettings::Limit::AnswerBytes, 64);
    redeem(server.url("/long"), "CODE");
    OnlineSettings::setLimitOverride(OnlineSettings::Limit::AnswerBytes, std::nullopt);
    EXPECT_EQ(takeShown(), (Shown { "wait:Please wait", "close", "result:No connection" }));
    EXPECT_EQ(OnlineSettings::defaultValue(OnlineSettings::Limit::AnswerBytes), 1u << 20);
}

} // namespace
