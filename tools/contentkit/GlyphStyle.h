#pragma once

#include "tools/contentkit/Image.h"

#include <cstdint>
#include <vector>

namespace contentkit {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// 8-bit anti-aliased coverage of one glyph, rows top to bottom.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
    uint8_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return values[static_cast<size_t>(y) * width + x];
    }
};

// How a font's glyphs are drawn: a vertical fill gradient, a round outline and a
// hard shadow offset down and right.
struct GlyphStyle {
    Rgba fillTop;
    Rgba fillBottom;
    Rgba outline;
    int outlineWidth = 0;
    Rgba shadow;
    int shadowX = 0; // ≥ 0
    int shadowY = 0; // ≥ 0
};

// The styled glyph. Its top-left pixel lies outlineWidth pixels left of and above the
// coverage's; it is wider and taller by 2·outlineWidth plus the shadow offset. The fill
// gradient runs from fillTop at coverage row gradientTop to fillBottom at gradientBottom,
// the same rows for every glyph of a font so a line of text shares one gradient.
Image styleGlyph(const Coverage& coverage, const GlyphStyle& style, int gradientTop, int gradientBottom);

// Coverage grown by a disc of the given radius, anti-aliased at its rim.
Coverage dilate(const Coverage& coverage, int radius);

} // namespace contentkit
