#pragma once
// Unpacks the level-pack archive below its storage directory.

#include <atomic>
#include <cstdint>
#include <string>

// Bounds on what one archive may unpack to; the unpack fails before passing any of them.
struct UnpackLimits {
    uint64_t totalBytes = 256ull << 20; // all entries together, uncompressed
    uint64_t entries = 4096;
    unsigned pathDepth = 16; // name components, "en/ui/a.png" has 3
    // Unpacked bytes per byte of archive, over the whole archive.
    uint64_t compressionRatio = 100;
};

// Extracts every entry of the zip archive `archivePath` into `storagePath` (which ends in "/"),
// in archive order: names ending in "/" become directories, files get their missing parent
// directories. False at the first failure; what was extracted before it stays in place.
// Refused before anything is written for them: entries that would leave the storage directory
// (an absolute name, a ".." component), symbolic links, encrypted entries, entries neither
// stored nor deflated, too many entries or too deep a name. Unpacking stops, failed, as soon as
// `limits` would be passed or `cancel` is set.
bool unpackPackage(const std::string& archivePath, const std::string& storagePath, const UnpackLimits& limits,
    const std::atomic<bool>& cancel);
