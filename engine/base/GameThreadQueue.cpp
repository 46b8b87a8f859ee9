/*
 * Two vectors swapped under the mutex let tasks run unlocked, so a task may itself call post()
 * without deadlocking.
 */
#include "engine/base/GameThreadQueue.h"

namespace sk {

void GameThreadQueue::post(Task task)
{
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
}

void GameThreadQueue::drain()
{
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
    }
    for (auto& task : running_) {
        task();
    }
    // Clearing keeps the capacity for later posts.
    running_.clear();
}

bool GameThreadQueue::empty() const
{
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

} // namespace sk
