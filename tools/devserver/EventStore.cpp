/*
 * Keeps analytics events and redemptions in two SQLite tables over one shared connection. `open`
 * must succeed before the other calls, since it sets the connection and creates the tables. Each
 * public method takes the mutex for its whole call, and the two inserts then go through `run`,
 * which adds the current time itself.
 */
#include "tools/devserver/EventStore.h"

#include <sqlite3.h>

#include <ctime>

namespace devserver {

namespace {

// `IF NOT EXISTS` lets an existing database file be opened again with its rows kept. An `INTEGER
// PRIMARY KEY` is numbered by SQLite, so inserts leave `id` out.
constexpr const char* kSchema
    = "CREATE TABLE IF NOT EXISTS events("
      "id INTEGER PRIMARY KEY, kind TEXT, device_id TEXT, event TEXT, received INTEGER);"
      "CREATE TABLE IF NOT EXISTS redemptions("
      "code TEXT, device_id TEXT, redeemed INTEGER, PRIMARY KEY(code, device_id));";

std::string column(sqlite3_stmt* statement, int index)
{
    // The text belongs to the statement and lasts only until the next step or finalize, so it is
    // copied into a string here. SQL NULL gives an empty string.
    const unsigned char* text = sqlite3_column_text(statement, index);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

EventStore::~EventStore()
{
    // A failed `sqlite3_open` usually leaves a handle that needs closing too, and closing null
    // does nothing.
    sqlite3_close(db_);
}

bool EventStore::open(const std::string& path)
{
    std::lock_guard lock(mutex_);
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return false;
    return sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs one statement with text parameters bound in order (never spliced into the SQL).
bool EventStore::run(const char* sql, const std::vector<std::string>& parameters)
{
    // Takes no lock: the caller already holds `mutex_`, which is not recursive.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    for (size_t i = 0; i < parameters.size(); ++i) {
        sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].data(),
            static_cast<int>(parameters[i].size()), SQLITE_TRANSIENT);
    }
    // SQLite counts parameters from 1, and the time takes the place after the texts: 4 for an
    // event, 3 for a redemption. Every statement given to `run` must end with that placeholder.
    sqlite3_bind_int64(statement, static_cast<int>(parameters.size() + 1), std::time(nullptr));
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

bool EventStore::addEvent(const StoredEvent& event)
{
    std::lock_guard lock(mutex_);
    return run("INSERT INTO events(kind, device_id, event, received) VALUES(?, ?, ?, ?)",
        { event.kind, event.deviceId, event.event });
}

std::vector<StoredEvent> EventStore::events()
{
    std::lock_guard lock(mutex_);
    std::vector<StoredEvent> found;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(
            db_, "SELECT kind, device_id, event FROM events ORDER BY id", -1, &statement, nullptr)
        != SQLITE_OK)
        return found;
    while (sqlite3_step(statement) == SQLITE_ROW)
        found.push_back({ column(statement, 0), column(statement, 1), column(statement, 2) });
    sqlite3_finalize(statement);
    return found;
}

bool EventStore::markRedeemed(const std::string& code, const std::string& deviceId)
{
    std::lock_guard lock(mutex_);
    // The primary key refuses a second row for the same code and device.
    return run("INSERT INTO redemptions(code, device_id, redeemed) VALUES(?, ?, ?)", { code, deviceId });
}

} // namespace devserver
