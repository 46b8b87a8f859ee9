/*
 * Builds archives entry by entry through minizip and reads the finished file back; withManifest()
 * first adds an entry with the files' sizes and hashes.
 */
#include "tests/support/ZipBuilder.h"

#include "online/PackManifest.h"
#include "online/Sha256.h"

#include <minizip/zip.h>

#include <fstream>
#include <iterator>

namespace sk::test {

namespace {

// The high byte 3 marks Unix as the creating system, which tells readers to take the upper half of
// the external attributes as a mode.
constexpr unsigned kMadeByUnix = (3u << 8) | 20u;

bool addEntry(zipFile zip, const ZipEntry& entry, bool compress)
{
    zip_fileinfo info {};
    // A fixed date keeps it from varying between runs.
    info.tmz_date = { 0, 0, 0, 1, 0, 2024 };
    info.external_fa = uLong(entry.unixMode) << 16;
    const int method = compress ? Z_DEFLATED : 0;
    const uLong madeBy = entry.unixMode ? kMadeByUnix : 0;
    return zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
               Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, madeBy, 0,
               0)
        == ZIP_OK
        && zipWriteInFileInZip(zip, entry.content.data(), unsigned(entry.content.size())) == ZIP_OK
        && zipCloseFileInZip(zip) == ZIP_OK;
}

} // namespace

std::vector<ZipEntry> withManifest(std::vector<ZipEntry> entries)
{
    std::vector<PackManifestEntry> files;
    for (const ZipEntry& entry : entries)
        if (!entry.name.empty() && entry.name.back() != '/')
            files.push_back({ entry.name, entry.content.size(), sha256Hex(entry.content) });
    // Added once the list is complete, so the manifest does not list itself.
    entries.push_back({ kPackManifestName, writePackManifest(files) });
    return entries;
}

std::string buildZip(const std::string& path, const std::vector<ZipEntry>& entries, bool compress)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return "";
    bool ok = true;
    for (const ZipEntry& entry : entries)
        ok = ok && addEntry(zip, entry, compress);
    // zipClose stands first in the condition so that the archive is closed even after a failed
    // entry.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    std::ifstream in(path, std::ios::binary);
    return ok ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
}

} // namespace sk::test
