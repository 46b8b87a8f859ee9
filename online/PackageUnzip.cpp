/*
 * Walks a zip archive with minizip and writes its entries below a storage directory, stopping at
 * the first failure. Each entry's name, type, method and declared size are checked before a
 * directory or file is created for it. One Budget is shared by all entries and charged with the
 * bytes actually unpacked, so the limits hold for the archive as a whole. Cancellation is looked
 * at between entries and between blocks.
 */
#include "online/PackageUnzip.h"

#include "engine/base/Log.h"
#include "online/PackageFiles.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

constexpr size_t kBlockSize = 8192;
constexpr size_t kMaxNameLength = 512;
constexpr unsigned long kMadeByUnix = 3;
constexpr unsigned long kStored = 0;
constexpr unsigned long kDeflated = 8;
constexpr unsigned long kEncryptedFlag = 1;

struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// What an unpack has written so far, against its limits.
struct Budget {
    const UnpackLimits& limits;
    const std::atomic<bool>& cancel;
    uint64_t archiveBytes;
    uint64_t written = 0;

    // False when `more` bytes would pass the total or the ratio. Below a mebibyte the ratio
    // does not count: small archives of small files may squeeze well.
    bool allows(uint64_t more) const
    {
        // With an archive of 5,000 bytes and a ratio of 100, 1,048,576 bytes still pass, but one
        // more gives 1,048,577 / 5,000 = 209 and fails. The comparison is strict, so above the
        // floor exactly 100 times the archive size is refused.
        constexpr uint64_t kRatioFloor = 1u << 20;
        const uint64_t after = written + more;
        const bool ratioHolds
            = after <= kRatioFloor || after / std::max<uint64_t>(archiveBytes, 1) < limits.compressionRatio;
        // The first test catches a sum that wrapped past 64 bits and would otherwise look small.
        return after >= written && after <= limits.totalBytes && ratioHolds;
    }
};

// A relative name without ".." components, at most `maxDepth` components deep.
bool staysInside(std::string_view name, unsigned maxDepth)
{
    if (name.empty() || name.front() == '/') return false;
    unsigned depth = 0;
    size_t start = 0;
    while (start < name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        // Empty components count too: "a//b" is three deep, while a closing "/" adds none.
        ++depth;
        start = end + 1;
    }
    return depth <= maxDepth;
}

// Unix archivers keep the file type in the high half of the external attributes.
bool isSymbolicLink(const unz_file_info64& info)
{
    return (info.version >> 8) == kMadeByUnix && S_ISLNK(static_cast<mode_t>(info.external_fa >> 16));
}

// Every directory on the way to the last "/" of `name` (all of it for a directory entry).
bool makeParents(const std::string& storagePath, const std::string& name)
{
    // "en/ui/a.png" creates "en", then "en/ui", since a directory needs its parent first; the part
    // after the last "/" is not created here.
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const std::string dir = storagePath + name.substr(0, slash);
        if (!PackageFiles::isRealDirectory(dir) && !PackageFiles::makeDirectory(dir)) return false;
    }
    return true;
}

bool copyCurrentEntry(unzFile archive, const std::string& target, Budget& budget)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    std::unique_ptr<FILE, FileCloser> out(PackageFiles::openForWriting(target));
    bool ok = out != nullptr;
    char block[kBlockSize];
    int got = 0;
    while (ok && (got = unzReadCurrentFile(archive, block, sizeof block)) > 0) {
        // Counts real output, as the size declared in the archive need not be true; testing before
        // the write keeps the block that would pass a limit off the disk.
        if (budget.cancel || !budget.allows(uint64_t(got))) {
            sk::log("AssetsManager320: archive unpacks beyond its limits");
            ok = false;
            break;
        }
        ok = std::fwrite(block, 1, size_t(got), out.get()) == size_t(got);
        budget.written += uint64_t(got);
    }
    // Zero is the end of the entry, a negative count a read error.
    ok = ok && got == 0;
    // Closing the entry checks its CRC, so damaged data fails here.
    ok = unzCloseCurrentFile(archive) == UNZ_OK && ok;
    // Buffered bytes may fail to reach the disk only at fclose, so its result decides; release()
    // keeps FileCloser from closing the file a second time.
    return ok && std::fclose(out.release()) == 0;
}

bool unpackCurrentEntry(unzFile archive, const std::string& storagePath, Budget& budget)
{
    unz_file_info64 info {};
    char name[kMaxNameLength + 1] = {};
    if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // size_filename is the full length even when the buffer was too short, so a truncated name is
    // not taken for the real one.
    if (info.size_filename > kMaxNameLength) {
        sk::log("AssetsManager320: archive entry name longer than %zu bytes", kMaxNameLength);
        return false;
    }
    const bool knownMethod = info.compression_method == kStored || info.compression_method == kDeflated;
    if (!staysInside(name, budget.limits.pathDepth) || isSymbolicLink(info) || !knownMethod
        || (info.flag & kEncryptedFlag) != 0) {
        sk::log("AssetsManager320: refusing archive entry %s", name);
        return false;
    }
    if (!budget.allows(info.uncompressed_size)) {
        sk::log("AssetsManager320: archive unpacks beyond its limits");
        return false;
    }
    const std::string entry(name);
    if (!makeParents(storagePath, entry)) return false;
    // back() is valid because staysInside has refused an empty name.
    return entry.back() == '/' || copyCurrentEntry(archive, storagePath + entry, budget);
}

} // namespace

bool unpackPackage(const std::string& archivePath, const std::string& storagePath, const UnpackLimits& limits,
    const std::atomic<bool>& cancel)
{
    struct stat archiveInfo { };
    if (::stat(archivePath.c_str(), &archiveInfo) != 0) return false;
    Archive archive(unzOpen64(archivePath.c_str()));
    unz_global_info64 global {};
    if (!archive || unzGetGlobalInfo64(archive.get(), &global) != UNZ_OK) return false;
    if (global.number_entry > limits.entries) {
        sk::log("AssetsManager320: archive holds more than %llu entries", (unsigned long long)limits.entries);
        return false;
    }
    Budget budget { limits, cancel, uint64_t(archiveInfo.st_size) };
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        if (cancel) return false;
        // unzOpen64 already stands on the first entry, so no step is made for it.
        if (i > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        if (!unpackCurrentEntry(archive.get(), storagePath, budget)) return false;
    }
    return true;
}
