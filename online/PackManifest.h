#pragma once
// The level pack's manifest: "pack.manifest" at the pack's root lists every other file of the
// pack with its size and SHA-256. tools/packzip writes it; the download checks an unpacked pack
// against it before the pack counts as installed, and start-up checks the installed pack again.
//
// Text, one line each: "skylark2-pack-manifest 1", then per file (sorted by name)
// "<64 lowercase hex digits> <size in bytes> <name>", the name relative and "/"-separated.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kPackManifestName = "pack.manifest";

struct PackManifestEntry {
    std::string name;
    uint64_t size = 0;
    std::string sha256; // lowercase hex
};

// The manifest text for `files` (file names and contents); names are sorted.
std::string writePackManifest(std::vector<PackManifestEntry> files);
// The entries of a manifest text; null when it is malformed (bad header, digest or size,
// an empty, absolute or ".." name, a name listed twice).
std::optional<std::vector<PackManifestEntry>> parsePackManifest(std::string_view text);
