// Glyphs through FreeType, laid out as SDL2_ttf laid them for our labels: hinted advances
// without kerning, the line box from the ink of every glyph, coverage as alpha (where two
// glyphs overlap, their coverage bits are or-ed together).
#include "engine/scene/FontRasterizer.h"

#include "engine/base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>

namespace sk {
namespace {

// 26.6 fixed point to whole pixels.
constexpr long floor26(long v)
{
    // Masking rounds down for negatives as well: -1 becomes -64 and then -1, where plain division
    // would give 0.
    return (v & -64) / 64;
}
constexpr long ceil26(long v)
{
    // 64 stays 1 pixel, while 65 becomes 128 and then 2.
    return ((v + 63) & -64) / 64;
}

struct PlacedGlyph {
    FT_UInt index;
    long x; // pen position, 26.6
};

// Works in two passes: layOut measures the line and records pen positions, then drawLine renders
// the glyphs at those positions. width uses the same layout, so a canvas of that width fits the
// ink drawLine produces.
class FreeTypeRasterizer final : public FontRasterizer {
public:
    ~FreeTypeRasterizer() override
    {
        // The face belongs to the library and must be released first; bytes_ is destroyed only
        // after this body, when FreeType no longer reads it.
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }

    // Call once, before any other method. After a failure the object may be half open, and the
    // destructor releases what was acquired.
    bool open(std::vector<uint8_t> bytes, int points)
    {
        bytes_ = std::move(bytes);
        if (bytes_.empty() || bytes_.size() > LONG_MAX || FT_Init_FreeType(&library_) != 0) return false;
        if (FT_New_Memory_Face(library_, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_)
            != 0) {
            face_ = nullptr;
            return false;
        }
        // Sizes are in 64ths of a point, so 12 points pass 768; the zero width follows the height.
        if (!FT_IS_SCALABLE(face_) || FT_Set_Char_Size(face_, 0, points * 64, 0, 0) != 0) return false;
        const FT_Fixed scale = face_->size->metrics.y_scale;
        // Font units scale to 26.6 pixels and round up. An ascender of 1900 in a 2048-unit font at
        // 16 points gives 950, or 14.8 pixels, so 15.
        ascent_ = ceil26(FT_MulFix(face_->ascender, scale));
        lineSkip_ = ceil26(FT_MulFix(face_->height, scale));
        return true;
    }

    float lineHeight() const override { return static_cast<float>(lineSkip_); }

    float width(std::string_view text) const override
    {
        const Layout layout = layOut(text);
        return static_cast<float>(layout.maxX - layout.minX);
    }

    void drawLine(std::string_view text, RgbaCanvas& canvas, int x, int y) const override
    {
        if (text.empty()) return;
        const Layout layout = layOut(text);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // The face has one glyph slot that each load overwrites, so the layout pass could keep
            // only indices and the glyph is loaded again here. A glyph that fails leaves a gap,
            // since later pen positions are already fixed.
            if (FT_Load_Glyph(face_, glyph.index, FT_LOAD_DEFAULT) != 0
                || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
                continue;
            const FT_GlyphSlot slot = face_->glyph;
            // Subtracting minX moves the leftmost ink to x: with minX at -1, a glyph at pen 0 with
            // bitmap_left -1 starts exactly at x.
            const int left = x + static_cast<int>(floor26(glyph.x) + slot->bitmap_left - layout.minX);
            // bitmap_top counts upwards from the baseline, which lies ascent_ below y. An ascent
            // of 15 and a bitmap_top of 12 put the first row at y + 3.
            const int top = y + static_cast<int>(ascent_ - slot->bitmap_top);
            copyCoverage(slot->bitmap, canvas, left, top);
        }
    }

private:
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        long minX = 0;
        long maxX = 0;
    };

    Layout layOut(std::string_view text) const
    {
        // Both bounds start at 0, so the box includes the pen's origin even when the first ink
        // begins further right.
        Layout layout;
        long pen = 0;
        for (const char32_t code : decodeUtf8(text)) {
            // A character the font lacks gives index 0, the font's own missing-glyph shape, so it
            // still takes up room.
            const FT_UInt index = FT_Get_Char_Index(face_, code);
            if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) continue;
            const FT_GlyphSlot slot = face_->glyph;
            // Ink box of the glyph from its outline, as its rendered bitmap will cover it.
            FT_Glyph_Metrics& m = slot->metrics;
            const long inkLeft = floor26(pen) + floor26(m.horiBearingX);
            // With pen 640, bearing 70 and width 500, the ink starts at 10 + 1 = 11 and ends at 11
            // + (9 - 1) = 19.
            const long inkRight = inkLeft + (ceil26(m.horiBearingX + m.width) - floor26(m.horiBearingX));
            layout.minX = std::min(layout.minX, inkLeft);
            layout.maxX = std::max(layout.maxX, inkRight);
            layout.glyphs.push_back({ index, pen });
            pen += slot->advance.x;
        }
        // Trailing spaces have no ink, so the final pen position has to count towards the width.
        layout.maxX = std::max(layout.maxX, floor26(pen));
        return layout;
    }

    static void copyCoverage(const FT_Bitmap& bitmap, RgbaCanvas& canvas, int left, int top)
    {
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int cy = top + static_cast<int>(row);
            // Rows and columns outside the canvas are skipped, so a line may overhang any edge.
            if (cy < 0 || cy >= canvas.height) continue;
            // The pitch is signed and may include padding, so rows are stepped by it and not by
            // the width.
            const uint8_t* coverage = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int cx = left + static_cast<int>(column);
                if (cx < 0 || cx >= canvas.width || coverage[column] == 0) continue;
                uint8_t* pixel = canvas.pixels.data() + (size_t(cy) * canvas.width + cx) * 4;
                pixel[0] = pixel[1] = pixel[2] = 255;
                // Overlaps keep the bits of both glyphs: 128 or 64 gives 192, and a sum that could
                // wrap past 255 never arises.
                pixel[3] |= coverage[column];
            }
        }
    }

    std::vector<uint8_t> bytes_; // FreeType reads the face from here while it is open
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    long ascent_ = 0;
    long lineSkip_ = 0;
};

} // namespace

std::unique_ptr<FontRasterizer> openFreeTypeRasterizer(std::vector<uint8_t> bytes, int points)
{
    auto rasterizer = std::make_unique<FreeTypeRasterizer>();
    if (!rasterizer->open(std::move(bytes), points)) return nullptr;
    return rasterizer;
}

} // namespace sk
