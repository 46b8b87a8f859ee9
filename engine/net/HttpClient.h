#pragma once
// HTTP requests performed by one libcurl worker thread; every completion runs
// on the game thread, inside GameThreadQueue::drain().
//
// A request succeeds when the transfer completed and the HTTP status is
// 200-299. The client never logs URLs, headers or bodies: they may carry secrets.

#include "engine/base/GameThreadQueue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sk {

struct HttpResponse;

// The numbers are what log lines print as the request type.
enum class HttpMethod { Get = 0, Post = 1, Put = 2, Delete = 3 };

// Members have initializers so designated initializers may name any subset.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url {};
    // Whole header lines, e.g. "Content-Type: application/json; charset=utf-8".
    std::vector<std::string> headers {};
    // Bytes sent as the request body; a GET sends none.
    std::string body {};
    std::string tag {};
    bool followRedirects = false;
    // A longer answer body fails the request as soon as it passes this many bytes, so it is
    // never held whole; 0 accepts any length.
    size_t maxBodyBytes = 0;
    // Runs on the game thread. It is also destroyed there, so it may hold
    // references (RefPtr) that are not thread-safe.
    std::function<void(const HttpResponse&)> onComplete {};
};

struct HttpResponse {
    static constexpr long kNoHttpAnswer = -1;

    // The request this answers (tag, URL, ...).
    HttpRequest request;
    bool succeed = false;
    // The HTTP status, or kNoHttpAnswer when no status line arrived.
    long responseCode = kNoHttpAnswer;
    // The bytes that arrived, also for error statuses (cut short when too long).
    std::string body;
    // Why the request failed; empty when it succeeded.
    std::string errorText;
};

struct HttpTimeouts {
    std::chrono::milliseconds connect { 10000 };
    std::chrono::milliseconds total { 30000 };
};

class HttpClient {
public:
    // `completions` must outlive the client: cancelled requests are posted to it
    // while the client is destroyed.
    explicit HttpClient(GameThreadQueue& completions, HttpTimeouts timeouts = {});
    // Aborts the transfer in flight (within about a second) and joins the worker.
    // That request and every queued one complete with errorText "cancelled".
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Game thread. Requests are performed one at a time, in sending order;
    // the worker starts with the first request.
    void send(HttpRequest request);

    // Blocks until every sent request has been performed and its completion
    // posted, or `bound` has passed. True when idle. The caller then drains.
    bool waitIdle(std::chrono::milliseconds bound);

    // The application points the shared client at the director's queue at
    // start-up; changing the queue purges the current shared client.
    static void setSharedQueue(GameThreadQueue* queue);
    // Built on first use; null while no queue is set.
    static HttpClient* shared();
    static void purge();

private:
    void run();
    void post(std::shared_ptr<HttpResponse> response);

    GameThreadQueue& completions_;
    const HttpTimeouts timeouts_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Each entry holds its request; the worker fills in the rest.
    std::deque<std::shared_ptr<HttpResponse>> pending_;
    bool busy_ = false;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

} // namespace sk
