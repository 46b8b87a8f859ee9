#pragma once
// What TtfFont needs of a font rasteriser: line metrics, advance widths and one line of
// glyph coverage drawn into an RGBA canvas.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace sk {

// An RGBA picture being drawn into (top row first, rows packed).
struct RgbaCanvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Distance between the tops of two lines.
    virtual float lineHeight() const = 0;
    // Width of UTF-8 text on one line, ink and advances included.
    virtual float width(std::string_view text) const = 0;
    // One line of text in white, its top left corner at pixel (x, y) of `canvas`; the
    // glyphs' coverage bits are or-ed into the canvas alpha. Nothing for empty text.
    virtual void drawLine(std::string_view text, RgbaCanvas& canvas, int x, int y) const = 0;
};

// FreeType reading a whole font file from `bytes`, at `points` (72 dpi: one point, one pixel);
// null when FreeType cannot open it.
std::unique_ptr<FontRasterizer> openFreeTypeRasterizer(std::vector<uint8_t> bytes, int points);

} // namespace sk
