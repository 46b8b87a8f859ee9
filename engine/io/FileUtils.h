#pragma once
// Resource lookup and the writable directory.
//
// Resources are found by trying each search path (in order) in each resource
// source (a folder, an archive, the phone's asset manager); a search path may also
// be absolute (the downloaded level pack lives in the writable directory, a real
// folder). The application puts the language folder first.
// Directory creation and removal are confined to the writable directory.

#include "engine/io/AssetSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sk {

class FileUtils {
public:
    static FileUtils& shared();
    // Drops the singleton's state (tests, application exit).
    static void purge();

    // Folders that hold installed content (e.g. the repository's assets/); replaces every source.
    void setResourceRoots(const std::vector<std::string>& roots);
    // The roots of the sources, in order.
    std::vector<std::string> resourceRoots() const;
    // Sources of installed content, tried in order for each search path.
    void setResourceSources(std::vector<std::shared_ptr<const AssetSource>> sources);

    // Ordered search paths, each relative to the sources or absolute.
    // The empty path "" (the root itself) is always tried last.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Full path of the first match, or "" when nothing matches. For each search
    // path in order, each source is tried in order; folders never match. An
    // absolute `name` (a full path of a source, or a real file) is returned as is
    // when it exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& nameOrPath) const;

    // Whole-file reads through the search path; nullopt when missing/unreadable.
    std::optional<std::string> getStringFromFile(const std::string& name) const;
    std::optional<std::vector<uint8_t>> getDataFromFile(const std::string& name) const;

    // The writable directory, always ending with "/". Created on set.
    void setWritablePath(const std::string& dir);
    const std::string& getWritablePath() const { return writablePath_; }

    // Both refuse (false, one log line) any path that is not strictly inside the
    // writable directory. createDirectory makes missing parents too. removeDirectory
    // deletes the tree below `path` without following symbolic links (a link is
    // removed as a link); true when nothing is left at `path`.
    bool createDirectory(const std::string& path) const;
    bool removeDirectory(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // True when `path` lies strictly below the writable directory, both after
    // resolving "." and ".." and after resolving symbolic links of its existing part.
    bool isInsideWritablePath(const std::string& path) const;

private:
    // A source's full path, or a real file when no source holds `path`.
    bool isFullPathFile(const std::string& path) const;
    std::optional<std::vector<uint8_t>> readFullPath(const std::string& path) const;
    // The source whose root `path` lies below, and the name inside it.
    const AssetSource* sourceOf(const std::string& path, std::string& name) const;

    std::vector<std::shared_ptr<const AssetSource>> sources_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::string writableRealPath_; // the writable directory with symbolic links resolved
};

} // namespace sk
