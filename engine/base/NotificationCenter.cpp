/*
 * Delivers named notices over a snapshot of shared entries, with a flag on each entry carrying
 * removals into posts already under way.
 */
#include "engine/base/NotificationCenter.h"

namespace sk {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Observer observer)
{
    entries_.push_back(std::make_shared<Entry>(Entry { owner, name, std::move(observer) }));
}

void NotificationCenter::removeAllObservers(const void* owner)
{
    std::erase_if(entries_, [owner](const std::shared_ptr<Entry>& entry) {
        if (entry->owner != owner) return false;
        // A running post may still hold this entry in its snapshot; the flag keeps it from being
        // called.
        entry->removed = true;
        return true;
    });
}

void NotificationCenter::postNotification(const std::string& name)
{
    // Copying the pointers keeps the loop valid and each callback alive while observers come and
    // go.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (!entry->removed && entry->name == name) entry->observer();
    }
}

} // namespace sk
