#pragma once
// Vector fonts, opened once per file and size; the font file's bytes come through
// FileUtils. The desktop build rasterises with SDL2_ttf.
//
// Font names: a name ending in ".ttf" is a file found through FileUtils; any
// other name ("arial", "Marker Felt", "") means the bundled font
// fonts/DejaVuSans.ttf, which also stands in for a missing file. Every call
// works without a display.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// An RGBA picture being drawn into (top row first, rows packed).
struct RgbaCanvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class TtfFont {
public:
    static constexpr const char* kBundledFont = "fonts/DejaVuSans.ttf";

    // The font for a name and size (sizes round to whole points, at least 1);
    // null, with one log line, when no font file can be opened.
    static TtfFont* get(const std::string& fontName, float fontSize);
    // Closes every font (tests, application exit).
    static void purgeCache();

    struct Face; // the rasteriser's open font and the file bytes it reads
    explicit TtfFont(std::unique_ptr<Face> face);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    // Distance between the tops of two lines.
    float lineHeight() const;
    // Advance width of UTF-8 text on one line.
    float width(std::string_view text) const;
    // One line of text in white, its top left corner at pixel (x, y) of `canvas`; the
    // glyphs' coverage replaces the canvas alpha where they fall. Nothing for empty text.
    void drawLine(std::string_view text, RgbaCanvas& canvas, int x, int y) const;

private:
    // Opens `bytes` (a whole font file) at `points`; null when the rasteriser cannot.
    static std::unique_ptr<TtfFont> open(std::vector<uint8_t> bytes, int points);

    std::unique_ptr<Face> face_;
};

} // namespace sk
