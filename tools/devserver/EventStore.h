#pragma once
// The development server's records in SQLite: received analytics events and which
// device redeemed which code. Thread-safe (one connection behind a mutex).

#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

struct StoredEvent {
    std::string kind;
    std::string deviceId;
    std::string event; // the event object as compact JSON
};

class EventStore {
public:
    EventStore() = default;
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    // Opens (creating) the database file; ":memory:" keeps everything in memory.
    bool open(const std::string& path);

    bool addEvent(const StoredEvent& event);
    std::vector<StoredEvent> events();
    // Records that `deviceId` redeemed `code`; false if it had done so before.
    bool markRedeemed(const std::string& code, const std::string& deviceId);

private:
    bool run(const char* sql, const std::vector<std::string>& parameters);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

} // namespace devserver
