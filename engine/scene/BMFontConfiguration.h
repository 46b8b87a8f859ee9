#pragma once
// A bitmap font read from an AngelCode BMFont file in its text format (.fnt):
// line metrics, the page textures and every glyph's place in its page.
// Fonts are cached by resolved path; a font is immutable once read.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace sk {

struct BMFontGlyph {
    Rect rect; // pixels of the page, origin top left
    float xOffset = 0; // from the pen to the glyph's left edge
    float yOffset = 0; // from the line's top to the glyph's top edge
    float xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration : public Ref {
public:
    // The font behind a file name found through FileUtils; null and one log line
    // when the file is missing or is not a font.
    static RefPtr<BMFontConfiguration> load(const std::string& fntFile);
    // Reads the text of a font; page files are named relative to `folder`.
    // Null when the text lacks the common line, a page or any glyph.
    static RefPtr<BMFontConfiguration> parse(const std::string& text, const std::string& folder);
    static void purgeCache();

    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    // Page texture names (as FileUtils names), by page id.
    const std::vector<std::string>& getPages() const { return pages_; }
    // Null for a character the font lacks.
    const BMFontGlyph* glyph(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;

private:
    static uint64_t pairKey(char32_t first, char32_t second) { return (uint64_t { first } << 32) | second; }

    float lineHeight_ = 0;
    float base_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<char32_t, BMFontGlyph> glyphs_;
    std::unordered_map<uint64_t, float> kernings_;
};

} // namespace sk
