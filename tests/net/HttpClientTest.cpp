/*
 * Runs the HTTP client against a server on this machine and checks what a request carries, what
 * counts as success and when completions run. A request goes out through send, its result is
 * posted to the game thread queue, and the completion runs only when the test drains that queue.
 * Most tests do these steps through one helper that waits for the client to be idle and then
 * drains. One route holds its answer back until it is released, which lets tests time out or
 * cancel a request in flight. Its two flags are shared between the server's thread and the test
 * under a mutex.
 */
#include "engine/net/HttpClient.h"
#include "engine/base/GameThreadQueue.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RefusingPort.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using sk::HttpMethod;
using sk::HttpRequest;
using sk::HttpResponse;

// The second value limits the whole request. The slow-answer case replaces it with 300ms.
constexpr sk::HttpTimeouts kTestTimeouts { 2s, 10s };

// Members are destroyed in reverse order of declaration, so the client goes before the server and
// the queue goes last.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Puts method, token and body into one text, so a single comparison covers the three. A
        // missing header leaves its place empty: a plain GET gives "GET||".
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("X-Token") + "|" + req.body,
                "application/octet-stream");
        };
        local.server.Get("/echo", echo);
        local.server.Post("/echo", echo);
        local.server.Put("/echo", echo);
        local.server.Delete("/echo", echo);
        local.server.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1].str());
            // Only a redirect gets a target. A client that follows it ends at the echo route with
            // a 200, and one that does not sees the 302 and its body.
            if (res.status == 302) res.set_header("Location", local.url("/echo"));
            res.set_content("status " + req.matches[1].str(), "text/plain");
        });
        local.server.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1].str()), 'b'), "application/octet-stream");
        });
        // Answers only once the test lets it, so the client is the one that gives up.
        local.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(slowMutex);
            slowEntered = true;
            slowChanged.notify_all();
            // Waiting releases the mutex, so the test can take it to look at the flags or set
            // them. The 10s limit ends the handler even if no release comes.
            slowChanged.wait_for(lock, 10s, [this] { return slowReleased; });
            res.set_content("late", "text/plain");
        });
        // The routes are in place before the server starts. A failed start ends the test here,
        // before its body runs.
        ASSERT_TRUE(local.start());
    }

    // The server joins its handlers when it stops; never keep it waiting.
    void TearDown() override
    {
        std::lock_guard lock(slowMutex);
        slowReleased = true;
        slowChanged.notify_all();
    }

    bool waitForSlowRequest()
    {
        std::unique_lock lock(slowMutex);
        // The predicate makes this work even if the request arrived before the wait began. The
        // result is false when none comes within 5s.
        return slowChanged.wait_for(lock, 5s, [this] { return slowEntered; });
    }

    // One request, its completion delivered by draining the queue as a frame would.
    HttpResponse exchange(sk::HttpClient& http, HttpRequest request)
    {
        HttpResponse answer;
        int calls = 0;
        // The completion refers to the two locals above, so it has to run before this method
        // returns. Waiting for idle and then draining brings that about.
        request.onComplete = [&](const HttpResponse& response) {
            answer = response;
            ++calls;
        };
        http.send(std::move(request));
        EXPECT_TRUE(http.waitIdle(5s));
        queue.drain();
        // Neither a lost completion nor a doubled one passes.
        EXPECT_EQ(calls, 1);
        return answer;
    }

    // Declared first so it outlives the clients, which post to it while they are destroyed.
    sk::GameThreadQueue queue;
    sk::test::LocalHttpServer local;
    sk::HttpClient client { queue, kTestTimeouts };

    std::mutex slowMutex;
    std::condition_variable slowChanged;
    bool slowEntered = false;
    bool slowReleased = false;
};

TEST_F(HttpClientTest, MethodsCarryBodyAndHeadersToTheServer)
{
    struct Case {
        HttpMethod method;
        std::string body;
        std::string expected;
    };
    // The Put body has a zero byte and a byte above 127, so its length is given: a plain literal
    // would stop after "a". The expected text is 8 bytes of prefix plus those 4, hence 12. The Get
    // row shows that its body is left out.
    const Case cases[] = {
        { HttpMethod::Post, R"({"a":1})", R"(POST|t-9|{"a":1})" },
        { HttpMethod::Put, std::string("a\0b\xff", 4), std::string("PUT|t-9|a\0b\xff", 12) },
        { HttpMethod::Delete, "", "DELETE|t-9|" },
        { HttpMethod::Get, "not sent", "GET|t-9|" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const HttpResponse response = exchange(client,
            { .method = c.method,
                .url = local.url("/echo"),
                .headers = { "Content-Type: application/json; charset=utf-8", "X-Token: t-9" },
                .body = c.body,
                .tag = "answer" });
        EXPECT_TRUE(response.succeed);
        EXPECT_EQ(response.responseCode, 200);
        EXPECT_EQ(response.body, c.expected);
        EXPECT_EQ(response.errorText, "");
        // The response brings its request along, so a completion can tell by the tag which request
        // it answers.
        EXPECT_EQ(response.request.tag, "answer");
    }
}

TEST_F(HttpClientTest, OnlyTwoHundredsSucceedAndErrorBodiesArrive)
{
    struct Case {
        const char* path;
        bool followRedirects;
        bool succeed;
        long code;
        std::string body;
    };
    // 299 is the upper edge of success. The two 302 rows differ only in following, which turns the
    // same path from a failure into a 200 from the echo route.
    const Case cases[] = {
        { "/status/200", false, true, 200, "status 200" },
        { "/status/299", false, true, 299, "status 299" },
        { "/status/302", false, false, 302, "status 302" },
        { "/status/302", true, true, 200, "GET||" },
        { "/status/404", false, false, 404, "status 404" },
        { "/status/500", false, false, 500, "status 500" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + std::string(c.followRedirects ? " following" : ""));
        const HttpResponse response
            = exchange(client, { .url = local.url(c.path), .followRedirects = c.followRedirects });
        EXPECT_EQ(response.succeed, c.succeed);
        EXPECT_EQ(response.responseCode, c.code);
        EXPECT_EQ(response.body, c.body);
        // The error text is empty exactly when the request succeeded, even for failures that did
        // bring an answer and a body.
        EXPECT_EQ(response.errorText.empty(), c.succeed);
    }
}

// A limit of 0 means none, and an answer of exactly the limit still passes. One byte more fails,
// as does one thirty times as long.
TEST_F(HttpClientTest, AnAnswerLongerThanTheRequestAllowsFails)
{
    const struct {
        size_t length;
        size_t maxBodyBytes;
        bool succeed;
    } cases[] = {
        { 100000, 0, true },
        { 100000, 100000, true },
        { 100001, 100000, false },
        { 3000000, 100000, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " bytes, at most " + std::to_string(c.maxBodyBytes));
        const HttpResponse response = exchange(client,
            { .url = local.url("/bytes/" + std::to_string(c.length)), .maxBodyBytes = c.maxBodyBytes });
        EXPECT_EQ(response.succeed, c.succeed);
        if (c.succeed) {
            EXPECT_EQ(response.body.size(), c.length);
        } else {
            // A failed answer may keep a part of the body, but never more than the limit.
            EXPECT_LE(response.body.size(), c.maxBodyBytes);
            EXPECT_EQ(response.errorText, "answer longer than " + std::to_string(c.maxBodyBytes) + " bytes");
        }
    }
}

TEST_F(HttpClientTest, NoHttpAnswerFailsWithErrorText)
{
    const sk::test::RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        sk::HttpTimeouts timeouts;
    };
    const Case cases[] = {
        { "refused", refusing.url(), kTestTimeouts },
        { "slower than the total time-out", local.url("/slow"), { 2s, 300ms } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Time-outs belong to the client, so each case makes its own. The 300ms must stay below
        // the 5s that exchange waits for idle, which the usual 10s would not.
        sk::HttpClient http(queue, c.timeouts);
        const HttpResponse response = exchange(http, { .url = c.url });
        EXPECT_FALSE(response.succeed);
        EXPECT_EQ(response.responseCode, HttpResponse::kNoHttpAnswer);
        EXPECT_NE(response.errorText, "");
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, CompletionsRunInSendingOrderOnlyInsideDrain)
{
    std::vector<std::string> bodies;
    std::vector<std::thread::id> threads;
    // All five are sent before anything is drained, so their order in the queue is put to the
    // test.
    for (int i = 0; i < 5; ++i) {
        client.send({ .method = HttpMethod::Post,
            .url = local.url("/echo"),
            .body = std::to_string(i),
            .onComplete = [&](const HttpResponse& response) {
                bodies.push_back(response.body);
                threads.push_back(std::this_thread::get_id());
            } });
    }
    ASSERT_TRUE(client.waitIdle(5s));
    // Idle means that the requests are finished, not that their completions have run.
    EXPECT_TRUE(bodies.empty()) << "a completion ran outside drain()";

    queue.drain();
    EXPECT_EQ(bodies, (std::vector<std::string> { "POST||0", "POST||1", "POST||2", "POST||3", "POST||4" }));
    for (const auto& id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

// Destroying a client with work left must still complete each request, as cancelled and in sending
// order. The completions are only posted at that point, so they run in the drain after the block.
TEST_F(HttpClientTest, DestructionCancelsInFlightAndQueuedRequests)
{
    std::vector<std::string> outcomes;
    auto record = [&](const HttpResponse& response) {
        outcomes.push_back(response.request.tag + ":" + (response.succeed ? "ok" : response.errorText));
    };
    {
        sk::HttpClient http(queue, kTestTimeouts);
        http.send({ .url = local.url("/slow"), .tag = "slow", .onComplete = record });
        http.send({ .url = local.url("/echo"), .tag = "queued", .onComplete = record });
        // Makes sure the first request has reached the server. Otherwise both might still be
        // queued, and the case in flight would go untested.
        ASSERT_TRUE(waitForSlowRequest());
        // A wait of zero returns at once and reports that work is left.
        EXPECT_FALSE(http.waitIdle(0ms));
    }
    EXPECT_TRUE(outcomes.empty());
    queue.drain();
    EXPECT_EQ(outcomes, (std::vector<std::string> { "slow:cancelled", "queued:cancelled" }));
}

TEST_F(HttpClientTest, SharedClientExistsOnlyWithAQueue)
{
    EXPECT_EQ(sk::HttpClient::shared(), nullptr);
    sk::HttpClient::setSharedQueue(&queue);
    ASSERT_NE(sk::HttpClient::shared(), nullptr);
    EXPECT_EQ(sk::HttpClient::shared(), sk::HttpClient::shared());
    EXPECT_TRUE(exchange(*sk::HttpClient::shared(), { .url = local.url("/echo") }).succeed);

    // The queue belongs to this fixture and ends with the test, so the shared client must be gone
    // before then.
    sk::HttpClient::setSharedQueue(nullptr);
    EXPECT_EQ(sk::HttpClient::shared(), nullptr);
}

} // namespace
