#pragma once
// Named notices without a payload (e.g. "event_come_to_foreground"), game thread
// only. Observers register a callback under a name and an owner, and leave by
// owner before the owner goes away. Observers may come and go inside a post:
// the post calls those that were registered when it began and are still there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sk {

class NotificationCenter {
public:
    using Observer = std::function<void()>;

    static NotificationCenter& shared();

    void addObserver(const void* owner, const std::string& name, Observer observer);
    void removeAllObservers(const void* owner);
    void postNotification(const std::string& name);

private:
    struct Entry {
        const void* owner;
        std::string name;
        Observer observer;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace sk
