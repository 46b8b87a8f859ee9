#pragma once
// Logical save keys: the device id followed by a fixed suffix that begins with "_".
// A "%d" in a suffix is filled with a number. Only the suffix is ever treated as a
// pattern, so a device id containing "%" stays plain text.

#include <string>
#include <string_view>

std::string saveKey(std::string_view deviceID, std::string_view suffix);
std::string saveKey(std::string_view deviceID, std::string_view suffixPattern, int number);
