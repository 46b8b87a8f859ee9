#pragma once
// The engine's persistent string -> string store: an XML file in the writable
// directory. `flush()` replaces the file atomically (temp file, fsync, rename,
// fsync of the directory), so a crash never leaves a torn file, and then writes
// the same contents as the second generation "<file>.bak" the same way. A flush
// with nothing changed writes nothing.
//
// Loading: a missing file starts empty. An unreadable one is replaced from the
// backup with one log line (the damaged file kept as "<file>.bad", ".bad.1", ...);
// only when the backup is unreadable too does the store start empty, both damaged
// files kept under such unique names. Keys and values may hold any bytes.
// File layout: docs/formats-plist.md.

#include <map>
#include <string>

namespace sk {

class UserDefault {
public:
    // One event's changes in one write: while a batch is open, flush() only
    // defers; the end of the outermost batch flushes once (nothing when nothing
    // changed). Batches nest. The store must outlive its batches.
    class Batch {
    public:
        explicit Batch(UserDefault& store = UserDefault::shared());
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        UserDefault& store_;
    };

    // The store in "<writable dir>/UserDefault.xml", loaded on first use.
    static UserDefault& shared();
    // Drops the shared store without flushing; the next shared() loads the file again.
    static void purge();

    // Loads `filePath` at once.
    explicit UserDefault(std::string filePath);

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setStringForKey(const std::string& key, const std::string& value);
    // Stored as "true" / "false"; any other stored text reads as the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;
    void removeKey(const std::string& key);

    // Writes the whole map when it changed since the last write; false (and one
    // log line) when the file cannot be written. The entries in memory are kept
    // either way. Inside a batch it defers to the batch's end and returns true.
    bool flush();
    // True while a change has not reached the file (not flushed yet, or the flush failed).
    bool hasUnsavedChanges() const { return unsaved_; }

    const std::string& getXMLFilePath() const { return filePath_; }
    // The second generation: the last successfully written contents.
    std::string getBackupFilePath() const { return filePath_ + ".bak"; }
    bool isXMLFileExist() const;

    // All entries (save inspection tools).
    const std::map<std::string, std::string>& entries() const { return entries_; }

private:
    void load();
    void restoreFromBackup(std::map<std::string, std::string> entries, const std::string& text);
    void startEmpty(bool backupDamaged);
    void changed(const std::string& key, std::string value);

    std::string filePath_;
    std::map<std::string, std::string> entries_;
    bool unsaved_ = false;
    int batchDepth_ = 0;
};

} // namespace sk
