#pragma once
// Real zip archives for the tests (downloads, archive assets), written with minizip.

#include <string>
#include <vector>

namespace sk::test {

struct ZipEntry {
    std::string name; // a name ending in "/" is a directory entry
    std::string content = {};
    // Unix file type and permission bits kept in the external attributes (0: none).
    unsigned unixMode = 0;
};

// `entries` followed by the pack manifest listing every file among them, as tools/packzip
// writes it.
std::vector<ZipEntry> withManifest(std::vector<ZipEntry> entries);

// Writes `entries` to `path` (deflated, or stored when `compress` is false) and returns the
// archive's bytes; "" when minizip fails.
std::string buildZip(const std::string& path, const std::vector<ZipEntry>& entries, bool compress = true);

} // namespace sk::test
