#pragma once

#include "tools/contentkit/GlyphStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A font recipe: "key = value" lines, "#" starts a comment.
//   face = DejaVu Sans:style=Bold  fontconfig pattern; the caller passes the matching file
//   size = 48                  pixel size
//   fill = ffffff ffe070       top and bottom colour of the fill gradient (one colour: flat)
//   outline = 3 3b2160         width in pixels and colour
//   shadow = 0 3 3b2160a0      offset right, offset down and colour with alpha
//   chars = 32-126             code point ranges, comma separated
struct Recipe {
    int size = 0;
    contentkit::GlyphStyle style;
    std::vector<uint32_t> codePoints;
};

std::optional<Recipe> readRecipe(const std::string& path);
