/*
 * Queues requests on the game thread, has one worker perform them in order, and posts each
 * finished response to the completion queue. mutex_ guards pending_ and busy_; wake_ tells the
 * worker about new work or shutdown, and idle_ tells waitIdle() that a request is finished.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/detail/CurlTransfer.h"

namespace sk {

namespace {

GameThreadQueue* sharedQueue = nullptr;
std::unique_ptr<HttpClient> sharedClient;

} // namespace

HttpClient::HttpClient(GameThreadQueue& completions, HttpTimeouts timeouts)
    : completions_(completions)
    , timeouts_(timeouts)
{
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot test its wait condition, miss the change and
        // then sleep through the notify. A running transfer reads the same flag through its
        // progress callback.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (auto& response : pending_) {
        response->errorText = "cancelled";
        post(std::move(response));
    }
}

void HttpClient::send(HttpRequest request)
{
    // Built here, on the game thread; from now on only shared pointers to it move
    // between threads, so the request's callback is never destroyed by the worker.
    auto response = std::make_shared<HttpResponse>();
    response->request = std::move(request);
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(response));
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

bool HttpClient::waitIdle(std::chrono::milliseconds bound)
{
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, bound, [this] { return pending_.empty() && !busy_; });
}

void HttpClient::run()
{
    CurlTransfer transfer(timeouts_, stopping_);
    for (;;) {
        std::shared_ptr<HttpResponse> response;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            // What is still queued is cancelled by the destructor.
            if (stopping_) return;
            response = std::move(pending_.front());
            pending_.pop_front();
            // Set under the same lock as the pop, so waitIdle() never takes a request in flight
            // for an empty client.
            busy_ = true;
        }
        transfer.perform(*response);
        // Posted before busy_ is cleared, so once waitIdle() returns true the completions are
        // already in the queue.
        post(std::move(response));
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
}

void HttpClient::post(std::shared_ptr<HttpResponse> response)
{
    completions_.post([response = std::move(response)] {
        if (response->request.onComplete) response->request.onComplete(*response);
    });
}

void HttpClient::setSharedQueue(GameThreadQueue* queue)
{
    // The old client posts its cancelled requests while it is destroyed, so the old queue must
    // still exist here.
    if (queue != sharedQueue) purge();
    sharedQueue = queue;
}

HttpClient* HttpClient::shared()
{
    if (!sharedClient && sharedQueue) sharedClient = std::make_unique<HttpClient>(*sharedQueue);
    return sharedClient.get();
}

void HttpClient::purge()
{
    sharedClient.reset();
}

} // namespace sk
