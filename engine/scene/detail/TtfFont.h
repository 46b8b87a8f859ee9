#pragma once
// Vector fonts, opened once per file and size; the font file's bytes come through
// FileUtils and FreeType rasterises them.
//
// Font names: a name ending in ".ttf" is a file found through FileUtils; any
// other name ("arial", "Marker Felt", "") means the bundled font
// fonts/DejaVuSans.ttf, which also stands in for a missing file. Every call
// works without a display.

#include "engine/scene/FontRasterizer.h"

#include <memory>
#include <string>
#include <string_view>

namespace sk {

class TtfFont {
public:
    static constexpr const char* kBundledFont = "fonts/DejaVuSans.ttf";

    // The font for a name and size (sizes round to whole points, at least 1);
    // null, with one log line, when no font file can be opened.
    static TtfFont* get(const std::string& fontName, float fontSize);
    // Closes every font (tests, application exit).
    static void purgeCache();

    explicit TtfFont(std::unique_ptr<FontRasterizer> rasterizer);

    // Distance between the tops of two lines.
    float lineHeight() const { return rasterizer_->lineHeight(); }
    // Width of UTF-8 text on one line.
    float width(std::string_view text) const { return rasterizer_->width(text); }
    // One line of text in white, its top left corner at pixel (x, y) of `canvas`.
    void drawLine(std::string_view text, RgbaCanvas& canvas, int x, int y) const
    {
        rasterizer_->drawLine(text, canvas, x, y);
    }

private:
    std::unique_ptr<FontRasterizer> rasterizer_;
};

} // namespace sk
