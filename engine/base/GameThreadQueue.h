#pragma once
// Functions posted from any thread, run later on the game thread by the
// director's frame step (HTTP completions, download reports).

#include <functional>
#include <mutex>
#include <vector>

namespace sk {

class GameThreadQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe.
    void post(Task task);
    // Game thread: runs every task posted before the call, in posting order.
    // Tasks posted while draining run on the next drain.
    void drain();
    // Thread-safe.
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> pending_;
    std::vector<Task> running_;
};

} // namespace sk
