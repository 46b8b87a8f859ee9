#pragma once
// Logical save keys: the device id followed by a fixed suffix that begins with "_".
// A "%d" in a suffix is filled with a number. Only the suffix is ever treated as a
// pattern, so a device id containing "%" stays plain text.

#include <span>
#include <string>
#include <string_view>
#include <vector>

std::string saveKey(std::string_view deviceID, std::string_view suffix);
std::string saveKey(std::string_view deviceID, std::string_view suffixPattern, int number);

// A suffix and, when it holds "%d", the range of numbers it is filled with.
struct SaveKeySuffix {
    const char* pattern;
    int first = 0;
    int last = 0;
};

// Every logical key the suffixes make for one device, in order.
std::vector<std::string> expandSaveKeys(std::string_view deviceID, std::span<const SaveKeySuffix> suffixes);
