#pragma once
// Resource lookup and the writable directory.
//
// Resources are found by trying each search path (in order) below each resource
// root; a search path may also be absolute (the downloaded level pack lives in
// the writable directory). The application puts the language folder first.
// Directory creation and removal are confined to the writable directory.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sk {

class FileUtils {
public:
    static FileUtils& shared();
    // Drops the singleton's state (tests, application exit).
    static void purge();

    // Folders that hold installed content (e.g. the repository's assets/).
    void setResourceRoots(std::vector<std::string> roots);
    const std::vector<std::string>& resourceRoots() const { return roots_; }

    // Ordered search paths, each relative to the roots or absolute.
    // The empty path "" (the root itself) is always tried last.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Absolute path of the first match, or "" when nothing matches. For each
    // search path in order, each root is tried in order; directories never match.
    // An absolute `name` is returned as is when it exists.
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
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::string writableRealPath_; // the writable directory with symbolic links resolved
};

} // namespace sk
