#pragma once
// Writes pictures as PNG files: screenshots of every renderer and the pictures tests leave behind.

#include <cstdint>
#include <string>

namespace sk {

// `rgba` holds `height` rows of `width` pixels (bytes R, G, B, A), top row first, `pitch`
// bytes apart. False (one log line) when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch);

} // namespace sk
