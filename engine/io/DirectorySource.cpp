/*
 * Reads assets from disk by joining the root and the asset name. The two free functions at the end
 * take any path; FileUtils uses them for files that belong to no source.
 */
#include "engine/io/DirectorySource.h"

#include <filesystem>
#include <fstream>

namespace sk {
namespace fs = std::filesystem;

DirectorySource::DirectorySource(const std::string& folder)
{
    std::error_code ec;
    fs::path path = fs::absolute(folder, ec).lexically_normal();
    // "/x/assets/" keeps its trailing slash when normalised and so has an empty filename;
    // parent_path drops the slash. The second test leaves "/" alone.
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    root_ = path.string();
    // With an empty root, joining gives "/a.png" rather than "//a.png".
    if (root_ == "/") root_.clear();
}

bool DirectorySource::isFile(const std::string& name) const
{
    return isRealFile(root_ + "/" + name);
}

std::optional<std::vector<uint8_t>> DirectorySource::read(const std::string& name) const
{
    return readRealFile(root_ + "/" + name);
}

bool isRealFile(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> readRealFile(const std::string& path)
{
    if (path.empty() || !isRealFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    char block[8192];
    // The last block is usually short: read fails, yet gcount still gives the bytes that arrived.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.insert(bytes.end(), block, block + in.gcount());
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace sk
