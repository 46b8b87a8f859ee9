#pragma once
// The engine's persistent string -> string store: an XML file in the writable
// directory. `flush()` replaces the file atomically (temp file, fsync, rename,
// fsync of the directory), so a crash never leaves a torn file. A missing file
// starts empty; an unreadable one is moved aside as "<file>.bad" with one log
// line, and the store starts empty. Keys and values may hold any bytes.
// File layout: docs/formats-plist.md.

#include <map>
#include <string>

namespace sk {

class UserDefault {
public:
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

    // Writes the whole map; false (and one log line) when the file cannot be
    // written. The entries in memory are kept either way.
    bool flush();
    // True while a change has not reached the file (not flushed yet, or the flush failed).
    bool hasUnsavedChanges() const { return unsaved_; }

    const std::string& getXMLFilePath() const { return filePath_; }
    bool isXMLFileExist() const;

    // All entries (save inspection tools).
    const std::map<std::string, std::string>& entries() const { return entries_; }

private:
    void load();

    std::string filePath_;
    std::map<std::string, std::string> entries_;
    bool unsaved_ = false;
};

} // namespace sk
