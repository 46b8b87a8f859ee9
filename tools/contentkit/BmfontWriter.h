#pragma once

#include "tools/contentkit/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace contentkit {

struct FontInfo {
    std::string face;
    int size = 0;
    bool bold = false;
    int outline = 0;
    int padding = 0; // spacing left between glyphs in the page
    int lineHeight = 0;
    int base = 0; // baseline, from the top of a line
    int pageWidth = 0;
    int pageHeight = 0;
    std::string pageFile;
};

struct GlyphRecord {
    uint32_t id = 0; // Unicode code point
    Rect rect; // in the page
    int xoffset = 0; // from the pen position to the left of the picture
    int yoffset = 0; // from the top of the line to the top of the picture
    int xadvance = 0;
};

struct Kerning {
    uint32_t first = 0;
    uint32_t second = 0;
    int amount = 0;
};

// AngelCode BMFont text format, one page; glyphs by code point, kernings by pair.
std::string writeBmfont(const FontInfo& info, std::vector<GlyphRecord> glyphs, std::vector<Kerning> kernings);

} // namespace contentkit
