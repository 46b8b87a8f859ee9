#pragma once
// Installed content inside a zip archive, the way an APK carries it: only the entries below
// `prefix` ("assets/") count, named without it. The index of entries is built once when the
// archive is opened; reads seek straight to an entry.

#include "engine/io/AssetSource.h"

#include <map>
#include <memory>
#include <mutex>

namespace sk {

class ArchiveSource final : public AssetSource {
public:
    // An archive that cannot be opened gives a source without files (one log line).
    ArchiveSource(const std::string& archivePath, const std::string& prefix);
    ~ArchiveSource() override;

    // The archive's absolute path, then the prefix: "/x/game.apk/assets".
    const std::string& root() const override { return root_; }
    bool isFile(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> read(const std::string& name) const override;

    // True when the archive opened.
    bool isOpen() const { return zip_ != nullptr; }
    size_t fileCount() const { return entries_.size(); }
    // Every file's name, sorted.
    std::vector<std::string> names() const;

private:
    struct Entry {
        uint64_t offset; // where minizip finds the entry's local header
        uint64_t number; // the entry's place in the central directory
    };
    void buildIndex(const std::string& prefix);

    std::string root_;
    void* zip_ = nullptr; // unzFile
    std::map<std::string, Entry, std::less<>> entries_;
    mutable std::mutex readMutex_; // one archive handle, one reader at a time
};

} // namespace sk
