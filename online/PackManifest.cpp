/*
 * Turns a list of pack files into manifest text and back. The reader is strict: one bad line
 * rejects the whole text, so callers get either a full list or null and never a partial one. It
 * does not insist on the sorted order that the writer produces.
 */
#include "online/PackManifest.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

constexpr std::string_view kHeader = "skylark2-pack-manifest 1";

bool isHexDigest(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// Checks the name piece by piece between slashes. For "a/b" the pieces are "a" (0 to 1) and "b" (2
// to 3); start then becomes 4, past the size of 3, and the loop ends. "a//b" fails on its empty
// piece and "a/../b" on "..".
bool isRelativeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<PackManifestEntry> parseLine(std::string_view line)
{
    const size_t digestEnd = line.find(' ');
    if (digestEnd == std::string_view::npos) return std::nullopt;
    const size_t sizeEnd = line.find(' ', digestEnd + 1);
    if (sizeEnd == std::string_view::npos) return std::nullopt;
    const std::string digest(line.substr(0, digestEnd));
    const std::string size(line.substr(digestEnd + 1, sizeEnd - digestEnd - 1));
    // Only the first two spaces separate fields, so a file name may itself contain spaces.
    const std::string name(line.substr(sizeEnd + 1));
    // Nineteen digits reach at most 9999999999999999999, which is below 2^64, so the strtoull
    // below cannot overflow.
    if (!isHexDigest(digest) || size.empty() || size.size() > 19
        || !std::all_of(size.begin(), size.end(), [](char c) { return c >= '0' && c <= '9'; })
        || !isRelativeName(name) || name == kPackManifestName)
        return std::nullopt;
    return PackManifestEntry { name, std::strtoull(size.c_str(), nullptr, 10), digest };
}

} // namespace

std::string writePackManifest(std::vector<PackManifestEntry> files)
{
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::string text(kHeader);
    text += '\n';
    for (const PackManifestEntry& file : files)
        text += file.sha256 + ' ' + std::to_string(file.size) + ' ' + file.name + '\n';
    return text;
}

std::optional<std::vector<PackManifestEntry>> parsePackManifest(std::string_view text)
{
    // The first test must come first: substr throws when its start lies beyond the end, as it
    // would for a text shorter than the header.
    if (text.substr(0, kHeader.size()) != kHeader || text.substr(kHeader.size(), 1) != "\n")
        return std::nullopt;
    std::vector<PackManifestEntry> entries;
    std::set<std::string> seen;
    size_t start = kHeader.size() + 1;
    // A text with nothing after its header line skips the loop and yields an empty list, not null.
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt; // the last line ends in "\n" too
        std::optional<PackManifestEntry> entry = parseLine(text.substr(start, end - start));
        if (!entry || !seen.insert(entry->name).second) return std::nullopt;
        entries.push_back(std::move(*entry));
        start = end + 1;
    }
    return entries;
}
