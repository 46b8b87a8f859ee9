#pragma once

#include <charconv>
#include <cstring>

namespace contentkit {

// Whole decimal number or nothing: command-line values of the generators.
inline bool parseInt(const char* text, int& value)
{
    const char* end = text + std::strlen(text);
    auto [ptr, error] = std::from_chars(text, end, value);
    return error == std::errc() && ptr == end;
}

} // namespace contentkit
