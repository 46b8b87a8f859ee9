/*
 * Turns raw store entries into readable records in two passes. The first hashes each known logical
 * key and looks the digest up, since a digest cannot be turned back into its key. The second walks
 * the entries left over and sorts them by the shape of their key, decoding values only under
 * digest-shaped keys. The set of matched stored keys links the passes, so no entry is reported
 * twice.
 */
#include "persistence/SaveInspector.h"

#include "persistence/SaveCodec.h"

#include <set>

namespace {

bool isDigest(const std::string& key)
{
    return key.size() == 32 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Bytes a terminal would not show as text become \xNN (and "\" becomes "\\").
std::string printable(const std::string& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // Unsigned matters for the hex lookup: byte 0xC3 must give the indexes 12 and 3, where a
    // signed char could give a negative one.
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

std::vector<InspectedEntry> inspectSave(
    const std::map<std::string, std::string>& entries, const std::vector<std::string>& knownKeys)
{
    std::vector<InspectedEntry> result;
    std::set<std::string> matched;
    for (const std::string& logicalKey : knownKeys) {
        std::string storedKey = storedKeyFor(logicalKey);
        const auto it = entries.find(storedKey);
        // A logical key listed twice in knownKeys fails the insert the second time and is skipped.
        if (it == entries.end() || !matched.insert(storedKey).second) continue;
        result.push_back(
            { InspectedEntry::Kind::Known, std::move(storedKey), logicalKey, decodeStoredValue(it->second) });
    }
    for (const auto& [storedKey, value] : entries) {
        if (matched.count(storedKey)) continue;
        if (isDigest(storedKey)) {
            result.push_back({ InspectedEntry::Kind::Unknown, storedKey, "", decodeStoredValue(value) });
        } else {
            result.push_back({ InspectedEntry::Kind::Plain, storedKey, "", value });
        }
    }
    return result;
}

std::string formatInspectedEntry(const InspectedEntry& entry)
{
    switch (entry.kind) {
    case InspectedEntry::Kind::Known:
        return printable(entry.logicalKey) + " = " + printable(entry.text);
    case InspectedEntry::Kind::Unknown:
        return entry.storedKey + " = " + printable(entry.text);
    case InspectedEntry::Kind::Plain:
        return printable(entry.storedKey) + " (plain) = " + printable(entry.text);
    }
    return {};
}
