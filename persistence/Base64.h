#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks (RFC 4648).

#include <string>
#include <string_view>

std::string Base64Encode(std::string_view data);

// Lenient decoder: reads groups of four characters from the start and stops at the
// first "=" or at the first character outside the alphabet; the rest is ignored.
// A final group of two characters gives one byte, of three two bytes, of one nothing.
std::string Base64Decode(std::string_view text);
