#pragma once
// Numbers read from text the way the game's tables and saves were always read.

#include <string>

namespace sk {

// The number at the start of `text` with atoi semantics (leading blanks, an optional
// sign, digits up to the first other character, 0 without digits), clamped to int
// where atoi would overflow.
int leadingInt(const std::string& text);

} // namespace sk
