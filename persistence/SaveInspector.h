#pragma once
// Reads a save store's entries back into logical keys and texts, for people
// (the save-inspect tool): a stored key is matched against the digests of the
// known logical keys, and every value is decoded.

#include <map>
#include <string>
#include <vector>

struct InspectedEntry {
    enum class Kind {
        Known, // the digest of one of the known logical keys
        Unknown, // a digest no known key gives
        Plain, // not a digest at all: an entry of the plain store, shown as is
    };
    Kind kind = Kind::Unknown;
    std::string storedKey;
    std::string logicalKey; // Known only
    std::string text; // the decoded value (Plain: the stored value)
};

// Every entry of `entries` (stored key -> stored value): the known ones in the order
// of `knownKeys`, then the others in stored-key order.
std::vector<InspectedEntry> inspectSave(
    const std::map<std::string, std::string>& entries, const std::vector<std::string>& knownKeys);

// One line: "logical key = text", "<digest> = text" or "<key> (plain) = value", with
// bytes outside printable ASCII written as \xNN.
std::string formatInspectedEntry(const InspectedEntry& entry);
