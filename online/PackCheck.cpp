/*
 * Decides whether an unpacked pack is exactly what its manifest describes. verifyPack parses the
 * manifest, collects the names of the files really on disk, then strikes each listed file off that
 * set while comparing its size, digest and, for JSON, its syntax. Whatever is left in the set at
 * the end was never listed and fails the pack. The first problem found ends the check.
 */
#include "online/PackCheck.h"

#include "engine/base/JsonText.h"
#include "online/PackManifest.h"
#include "online/Sha256.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in || !in.read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

bool isJsonName(std::string_view name)
{
    const auto endsWith = [&](std::string_view tail) {
        return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
    };
    return endsWith(".json") || endsWith(".ExportJson");
}

// Every entry below `root` other than the manifest, as "/"-separated relative names; null
// when a link or anything but files and folders is there, or the walk fails.
std::optional<std::set<std::string>> filesBelow(const fs::path& root)
{
    std::set<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status looks at the link itself; status would follow it and report the target as
        // an ordinary file or folder.
        const fs::file_status status = it->symlink_status(ec);
        if (ec) return std::nullopt;
        // Folders are walked but not recorded, so an empty one does not fail the pack.
        if (fs::is_directory(status)) continue;
        if (!fs::is_regular_file(status)) return std::nullopt;
        names.insert(fs::relative(it->path(), root, ec).generic_string());
    }
    if (ec) return std::nullopt;
    // The manifest cannot list itself (parsePackManifest refuses that name), so leaving it in
    // would make it count as an unlisted file.
    names.erase(kPackManifestName);
    return names;
}

} // namespace

bool verifyPack(const std::string& root, std::string& why)
{
    const std::optional<std::string> text = readWholeFile(root + kPackManifestName);
    if (!text) {
        why = "no manifest";
        return false;
    }
    const auto entries = parsePackManifest(*text);
    if (!entries) {
        why = "malformed manifest";
        return false;
    }
    auto present = filesBelow(root);
    if (!present) {
        why = "unreadable folder or a link in it";
        return false;
    }
    for (const PackManifestEntry& entry : *entries) {
        // erase returns 0 for a name the walk did not find, and the file is then not read at all.
        const std::optional<std::string> bytes
            = present->erase(entry.name) ? readWholeFile(root + entry.name) : std::nullopt;
        // The size is compared first, which spares hashing a file of the wrong length.
        if (!bytes || bytes->size() != entry.size || sha256Hex(*bytes) != entry.sha256) {
            why = entry.name + " is missing or changed";
            return false;
        }
        Json::Value document;
        std::string error;
        if (isJsonName(entry.name) && !sk::parseJsonText(*bytes, document, error)) {
            why = entry.name + " is not readable JSON";
            return false;
        }
    }
    if (!present->empty()) {
        why = *present->begin() + " is not in the manifest";
        return false;
    }
    return true;
}
