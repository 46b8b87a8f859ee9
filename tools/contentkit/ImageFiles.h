#pragma once

#include "tools/contentkit/Image.h"

#include <optional>
#include <string>

namespace contentkit {

// Any PNG stb reads, converted to RGBA; empty on failure.
std::optional<Image> readPng(const std::string& path);

// PNG with maximum zlib compression and no metadata chunks, so equal pixels give equal bytes.
bool writePng(const std::string& path, const Image& image);

// Baseline JPEG (alpha dropped), no metadata besides the JFIF header.
bool writeJpeg(const std::string& path, const Image& image, int quality);

bool writeText(const std::string& path, const std::string& text);

} // namespace contentkit
