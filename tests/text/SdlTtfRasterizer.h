#pragma once
// The labels' former rasteriser, SDL2_ttf, kept as the reference the FreeType one is held to.

#include "engine/scene/FontRasterizer.h"

namespace sk::test {

std::unique_ptr<FontRasterizer> openSdlTtfRasterizer(std::vector<uint8_t> bytes, int points);

} // namespace sk::test
