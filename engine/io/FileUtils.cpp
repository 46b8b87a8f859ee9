#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"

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
    auto [rootIt, pIt] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
    return rootIt == root.end() && pIt != p.end();
}

bool isRegularFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

template <class Bytes> std::optional<Bytes> readWholeFile(const std::string& path)
{
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes;
    char block[8192];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.insert(bytes.end(), block, block + in.gcount());
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace

FileUtils& FileUtils::shared()
{
    return instance();
}

void FileUtils::purge()
{
    instance() = FileUtils();
}

void FileUtils::setResourceRoots(std::vector<std::string> roots)
{
    roots_ = std::move(roots);
}

void FileUtils::setSearchPaths(std::vector<std::string> paths)
{
    searchPaths_ = std::move(paths);
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return "";
    const fs::path file(name);
    if (file.is_absolute()) return isRegularFile(file) ? name : "";

    std::vector<std::string> order = searchPaths_;
    if (std::find(order.begin(), order.end(), "") == order.end()) order.emplace_back();
    for (const std::string& searchPath : order) {
        const fs::path dir(searchPath);
        std::vector<fs::path> candidates;
        if (dir.is_absolute()) {
            candidates.push_back(dir / file);
        } else {
            for (const std::string& root : roots_)
                candidates.push_back(fs::path(root) / dir / file);
        }
        for (const fs::path& candidate : candidates) {
            if (isRegularFile(candidate)) return normalised(candidate).string();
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
    return readWholeFile<std::string>(fullPathForFilename(name));
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& name) const
{
    return readWholeFile<std::vector<uint8_t>>(fullPathForFilename(name));
}

void FileUtils::setWritablePath(const std::string& dir)
{
    writablePath_.clear();
    writableRealPath_.clear();
    if (dir.empty()) return;
    const fs::path path = normalised(dir);
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) log("FileUtils: cannot create writable directory %s: %s", path.c_str(), ec.message().c_str());
    writablePath_ = path.string();
    if (writablePath_.back() != '/') writablePath_ += '/';
    writableRealPath_ = normalised(fs::weakly_canonical(path, ec)).string();
}

bool FileUtils::isInsideWritablePath(const std::string& path) const
{
    if (writableRealPath_.empty() || path.empty()) return false;
    const fs::path lexical = normalised(path);
    if (!isStrictlyBelow(lexical, normalised(writablePath_))) return false;
    std::error_code ec;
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
    return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const
{
    if (!isInsideWritablePath(path)) {
        log("FileUtils: refusing to remove %s outside the writable directory", path.c_str());
        return false;
    }
    std::error_code ec;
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
