#pragma once
// The check an unpacked level pack must pass before it counts as installed.

#include <string>

// Checks the pack unpacked in `root` (ending in "/"): its manifest is there and valid, every
// file it lists has its size and digest, no other file or link is there, and every listed
// ".json" or ".ExportJson" file is JSON within the readers' nesting limit. False with the
// reason in `why` otherwise.
bool verifyPack(const std::string& root, std::string& why);
