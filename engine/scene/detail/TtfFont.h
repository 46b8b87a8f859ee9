#pragma once
// Vector fonts through SDL2_ttf, opened once per file and size.
//
// Font names: a name ending in ".ttf" is a file found through FileUtils; any
// other name ("arial", "Marker Felt", "") means the bundled font
// fonts/DejaVuSans.ttf, which also stands in for a missing file. Every call
// works without a display.

#include <memory>
#include <string>
#include <string_view>

struct _TTF_Font;
struct SDL_Surface;

namespace sk {

class TtfFont {
public:
    static constexpr const char* kBundledFont = "fonts/DejaVuSans.ttf";

    // The font for a name and size (sizes round to whole points, at least 1);
    // null, with one log line, when no font file can be opened.
    static TtfFont* get(const std::string& fontName, float fontSize);
    // Closes every font (tests, application exit).
    static void purgeCache();

    explicit TtfFont(_TTF_Font* font);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    // Distance between the tops of two lines.
    float lineHeight() const;
    // Advance width of UTF-8 text on one line.
    float width(std::string_view text) const;
    // One line of text in white on transparent; the caller frees it. Null for
    // empty text or when SDL_ttf fails.
    SDL_Surface* renderLine(std::string_view text) const;

private:
    _TTF_Font* font_;
};

} // namespace sk
