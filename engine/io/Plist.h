#pragma once
// Reader of XML property lists into a Value tree: dict, array, string, integer,
// real, true, false; date and data come through as their text. A missing or
// malformed list gives a null Value and one log line.

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace sk {

// Reads `name` through FileUtils' search path.
Value readPlistFile(const std::string& name);
Value parsePlist(std::string_view text);

} // namespace sk
