/*
 * Finds files by name across search paths and sources, and confines directory changes to the
 * writable directory. fullPathForFilename turns a name into a full path; the read methods pass
 * that path to sourceOf, which picks a source by its root, and fall back to the real file system
 * when it finds none. The writable directory is kept in two forms, as written and with links
 * resolved, and isInsideWritablePath checks both before createDirectory or removeDirectory changes
 * anything.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/io/DirectorySource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sk {
namespace fs = std::filesystem;
namespace {

FileUtils& instance()
{
    static FileUtils utils;
    return utils;
}

// Absolute, lexically normal, without a trailing separator.
fs::path normalised(const fs::path& p)
{
    std::error_code ec;
    fs::path n = fs::absolute(p, ec).lexically_normal();
    if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
    return n;
}

bool isStrictlyBelow(const fs::path& p, const fs::path& root)
{
    // Whole components are compared, so "/data/save2" is not below "/data/save". The root must be
    // used up and p must have a component left, which rules out the root itself.
    auto [rootIt, pIt] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
    return rootIt == root.end() && pIt != p.end();
}

} // namespace

FileUtils& FileUtils::shared()
{
    return instance();
}

void FileUtils::purge()
{
    // Assigning a fresh object resets the state while references obtained from shared() stay
    // valid.
    instance() = FileUtils();
}

void FileUtils::setResourceRoots(const std::vector<std::string>& roots)
{
    sources_.clear();
    for (const std::string& root : roots)
        sources_.push_back(std::make_shared<DirectorySource>(root));
}

std::vector<std::string> FileUtils::resourceRoots() const
{
    std::vector<std::string> roots;
    roots.reserve(sources_.size());
    for (const auto& source : sources_)
        roots.push_back(source->root());
    return roots;
}

void FileUtils::setResourceSources(std::vector<std::shared_ptr<const AssetSource>> sources)
{
    sources_ = std::move(sources);
    // The lookup loops dereference each source without a check, so null ones are dropped here.
    std::erase(sources_, nullptr);
}

void FileUtils::setSearchPaths(std::vector<std::string> paths)
{
    searchPaths_ = std::move(paths);
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
}

const AssetSource* FileUtils::sourceOf(const std::string& path, std::string& name) const
{
    for (const auto& source : sources_) {
        const std::string& root = source->root();
        // A slash must follow the root: with root "/x/assets", "/x/assets/a.png" gives "a.png",
        // while "/x/assets2/a.png" does not match. The size test also rejects the bare root, with
        // or without its slash.
        if (path.size() > root.size() + 1 && path.starts_with(root) && path[root.size()] == '/') {
            name = normalAssetName(path.substr(root.size() + 1));
            return name.empty() ? nullptr : source.get();
        }
    }
    return nullptr;
}

bool FileUtils::isFullPathFile(const std::string& path) const
{
    std::string name;
    if (const AssetSource* source = sourceOf(path, name)) return source->isFile(name);
    return isRealFile(path);
}

std::optional<std::vector<uint8_t>> FileUtils::readFullPath(const std::string& path) const
{
    std::string name;
    if (const AssetSource* source = sourceOf(path, name)) return source->read(name);
    return readRealFile(path);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return "";
    if (fs::path(name).is_absolute()) return isFullPathFile(name) ? name : "";

    std::vector<std::string> order = searchPaths_;
    // Works on a copy, so searchPaths_ stays as set. An empty path the caller already listed keeps
    // its place; otherwise it is added at the end.
    if (std::find(order.begin(), order.end(), "") == order.end()) order.emplace_back();
    for (const std::string& searchPath : order) {
        if (fs::path(searchPath).is_absolute()) {
            // An absolute search path may point into a source as well as to a real folder;
            // isFullPathFile handles both.
            std::string candidate = normalised(fs::path(searchPath) / name).string();
            if (isFullPathFile(candidate)) return candidate;
            continue;
        }
        const std::string relative = normalAssetName((fs::path(searchPath) / name).string());
        // A combination that leaves the source is skipped, but "en" with "../a.png" is fine and
        // becomes "a.png".
        if (relative.empty()) continue;
        // The search path outranks the source: for paths "en" and "", "en/a.png" is tried in every
        // source before "a.png" is tried in the first.
        for (const auto& source : sources_) {
            if (source->isFile(relative)) return source->root() + "/" + relative;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& nameOrPath) const
{
    return !fullPathForFilename(nameOrPath).empty();
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const
{
    auto bytes = getDataFromFile(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& name) const
{
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readFullPath(path);
}

void FileUtils::setWritablePath(const std::string& dir)
{
    // Both forms are cleared first, so an empty `dir` leaves no writable directory and
    // isInsideWritablePath then refuses every path.
    writablePath_.clear();
    writableRealPath_.clear();
    if (dir.empty()) return;
    const fs::path path = normalised(dir);
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) log("FileUtils: cannot create writable directory %s: %s", path.c_str(), ec.message().c_str());
    writablePath_ = path.string();
    if (writablePath_.back() != '/') writablePath_ += '/';
    // Resolved after the directory is created, so that links anywhere along the path can be
    // followed.
    writableRealPath_ = normalised(fs::weakly_canonical(path, ec)).string();
}

bool FileUtils::isInsideWritablePath(const std::string& path) const
{
    if (writableRealPath_.empty() || path.empty()) return false;
    const fs::path lexical = normalised(path);
    // This test stops paths that leave through ".."; the one below stops those that leave through
    // a symbolic link inside the writable directory.
    if (!isStrictlyBelow(lexical, normalised(writablePath_))) return false;
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, which createDirectory
    // depends on.
    const fs::path real = fs::weakly_canonical(lexical, ec);
    return !ec && isStrictlyBelow(normalised(real), fs::path(writableRealPath_));
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (!isInsideWritablePath(path)) {
        log("FileUtils: refusing to create %s outside the writable directory", path.c_str());
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a directory that was already there, so the result is
    // taken from what stands at the path now.
    return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const
{
    if (!isInsideWritablePath(path)) {
        log("FileUtils: refusing to remove %s outside the writable directory", path.c_str());
        return false;
    }
    std::error_code ec;
    // Something already missing counts as success. A file, or a symbolic link even to a directory,
    // gives false and is left in place.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::not_found) return true;
    if (type != fs::file_type::directory) return false;
    // remove_all never descends through symbolic links; it unlinks them.
    fs::remove_all(path, ec);
    return !ec;
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

} // namespace sk
