#pragma once
// Helpers of the level-pack suites: a content server on 127.0.0.1, a listener that records
// what it hears, and draining the game-thread queue until a download ends.

#include "online/DownloadManager.h"
#include "tests/support/LocalHttpServer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sk::test {

// What the content server answers for the pack.
struct Served {
    std::string body = {};
    int status = 200;
    // Sends the headers and the first `stallAfter` bytes of the body, then nothing until the
    // server goes away.
    bool stall = false;
    size_t stallAfter = 0;
    // Sends blocks of the body again and again, without end (no length announced).
    bool endless = false;
    // Sends one byte of the body every `trickleMs` milliseconds (0: at full speed).
    int trickleMs = 0;
};

// Serves the pack at "sklk/2/download.zip" in small blocks, so a download reports many percents.
class PackServer {
public:
    static constexpr size_t kBlock = 4096;

    ~PackServer()
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

    bool start()
    {
        local_.server.Get("/sklk/2/download.zip", [this](const httplib::Request&, httplib::Response& res) {
            const Served served = take();
            res.status = served.status;
            if (served.status != 200) return;
            if (served.endless) {
                res.set_chunked_content_provider("application/zip", [this](size_t, httplib::DataSink& sink) {
                    const std::string block(kBlock, 'z');
                    return !isReleased() && sink.write(block.data(), block.size());
                });
                return;
            }
            res.set_content_provider(served.body.size(), "application/zip",
                [this, served](size_t offset, size_t length, httplib::DataSink& sink) {
                    if (served.stall && offset >= served.stallAfter) return holdUntilReleased();
                    if (served.stall)
                        return sink.write(
                            served.body.data() + offset, std::min(length, served.stallAfter - offset));
                    if (served.trickleMs > 0) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(served.trickleMs));
                        return !isReleased() && sink.write(served.body.data() + offset, 1);
                    }
                    // A pause between blocks lets the client see each one arrive.
                    if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return sink.write(served.body.data() + offset, std::min(length, kBlock));
                });
        });
        return local_.start();
    }

    void serve(Served served)
    {
        std::lock_guard lock(mutex_);
        served_ = std::move(served);
    }

    std::string baseUrl() const { return local_.url("/"); }
    // Requests for the pack so far.
    int requests()
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    Served take()
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        return served_;
    }

    bool isReleased()
    {
        std::lock_guard lock(mutex_);
        return released_;
    }

    bool holdUntilReleased()
    {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
        return false;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    Served served_;
    int requests_ = 0;
    LocalHttpServer local_;
};

// Records every call with the thread it arrived on.
class Recorder : public DownloadManagerDelegateProtocol, public AssetsManagerDelegateProtocol320 {
public:
    void onError(AssetsManager320::ErrorCode code) override
    {
        threads.push_back(std::this_thread::get_id());
        errors.push_back(int(code));
    }
    void onProgress(int percent) override
    {
        threads.push_back(std::this_thread::get_id());
        progress.push_back(percent);
    }
    void onSuccess() override
    {
        threads.push_back(std::this_thread::get_id());
        ++successes;
    }

    bool ended() const { return successes > 0 || !errors.empty(); }
    bool heardNothing() const { return threads.empty(); }

    std::vector<int> progress;
    std::vector<int> errors;
    int successes = 0;
    std::vector<std::thread::id> threads;
};

// Polls `done()` until it holds; bounded, so a report that never comes fails the test
// instead of hanging it.
template <class Done> bool waitUntil(Done done)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Drains `queue` on this thread, as the director's frame does, until `done()` holds.
template <class Done> bool drainUntil(GameThreadQueue& queue, Done done)
{
    return waitUntil([&] {
        queue.drain();
        return done();
    });
}

} // namespace sk::test
