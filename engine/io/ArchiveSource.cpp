/*
 * Serves files out of a zip archive through minizip. The constructor opens the archive and walks
 * its entries once, storing each one's position under its normalised name. isFile and names answer
 * from that map alone, while read jumps to the stored position and unpacks the entry. The map does
 * not change after construction; the zip handle does, because minizip keeps the current entry in
 * it, so read holds the mutex from the seek to the close.
 */
#include "engine/io/ArchiveSource.h"

#include "engine/base/Log.h"

#include <minizip/unzip.h>

#include <filesystem>

namespace sk {
namespace {

std::string absoluteNormal(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::absolute(path, ec).lexically_normal().string();
}

std::string withoutSlashes(std::string prefix)
{
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    while (!prefix.empty() && prefix.front() == '/')
        prefix.erase(prefix.begin());
    return prefix;
}

} // namespace

ArchiveSource::ArchiveSource(const std::string& archivePath, const std::string& prefix)
{
    const std::string folder = withoutSlashes(prefix);
    const std::string archive = absoluteNormal(archivePath);
    root_ = folder.empty() ? archive : archive + "/" + folder;
    zip_ = unzOpen64(archive.c_str());
    if (!zip_) {
        log("ArchiveSource: cannot open %s", archive.c_str());
        return;
    }
    // The slash is put back so that "assets/" matches "assets/a.png" but not "assets2/a.png". An
    // empty prefix matches every entry.
    buildIndex(folder.empty() ? "" : folder + "/");
}

ArchiveSource::~ArchiveSource()
{
    if (zip_) unzClose(zip_);
}

void ArchiveSource::buildIndex(const std::string& prefix)
{
    for (int status = unzGoToFirstFile(zip_); status == UNZ_OK; status = unzGoToNextFile(zip_)) {
        char name[1024];
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            continue;
        const std::string entry(name);
        if (!entry.starts_with(prefix)) continue;
        // Folder entries end in "/" and are dropped here; a name that climbs out is never served.
        const std::string relative = normalAssetName(entry.substr(prefix.size()));
        // The prefix folder's own entry, "assets/", leaves nothing after the prefix and is skipped
        // as empty.
        if (relative.empty() || entry.back() == '/') continue;
        unz64_file_pos position {};
        if (unzGetFilePos64(zip_, &position) != UNZ_OK) continue;
        // Two entries may normalise to the same name; emplace keeps the one met first.
        entries_.emplace(relative, Entry { position.pos_in_zip_directory, position.num_of_file });
    }
}

std::vector<std::string> ArchiveSource::names() const
{
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_)
        out.push_back(name);
    return out;
}

bool ArchiveSource::isFile(const std::string& name) const
{
    return entries_.contains(name);
}

std::optional<std::vector<uint8_t>> ArchiveSource::read(const std::string& name) const
{
    const auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    std::lock_guard lock(readMutex_);
    unz64_file_pos position { it->second.offset, it->second.number };
    unz_file_info64 info {};
    if (unzGoToFilePos64(zip_, &position) != UNZ_OK
        || unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || unzOpenCurrentFile(zip_) != UNZ_OK) {
        log("ArchiveSource: cannot open %s in %s", name.c_str(), root_.c_str());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The declared size only spares reallocations; the loop below decides the real length.
    bytes.reserve(static_cast<size_t>(info.uncompressed_size));
    uint8_t block[16384];
    int got = 0;
    while ((got = unzReadCurrentFile(zip_, block, sizeof block)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    // A damaged entry fails its CRC check at close.
    const bool ok = got == 0 && unzCloseCurrentFile(zip_) == UNZ_OK;
    // After a read error the && above skipped the close, so the entry is closed here before the
    // handle serves another read.
    if (got < 0) unzCloseCurrentFile(zip_);
    if (!ok) {
        log("ArchiveSource: cannot read %s in %s", name.c_str(), root_.c_str());
        return std::nullopt;
    }
    return bytes;
}

} // namespace sk
