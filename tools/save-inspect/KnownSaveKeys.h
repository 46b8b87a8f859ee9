#pragma once
// Every logical key the game saves for one device: the profile's and those of the
// level, role, pet and achievement managers and the level-pack download, and the
// desktop host's copy of its id.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> knownSaveKeys(std::string_view deviceID);
