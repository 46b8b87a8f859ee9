/*
 * Builds the text of a one-page BMFont descriptor in a single string: info and common lines first,
 * then the page, the glyphs and any kerning pairs. Both lists come in by value, so sorting them
 * here leaves the caller's vectors alone, and with distinct ids and pairs the text doesn't depend
 * on input order.
 */
#include "tools/contentkit/BmfontWriter.h"

#include <algorithm>

namespace contentkit {

namespace {

// Starts with the separating space, so callers append it straight after a line's tag: id and 65
// give " id=65". The long long takes unsigned code points as well as negative offsets.
std::string field(const char* name, long long value)
{
    return std::string(" ") + name + "=" + std::to_string(value);
}

} // namespace

std::string writeBmfont(const FontInfo& info, std::vector<GlyphRecord> glyphs, std::vector<Kerning> kernings)
{
    std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    std::sort(kernings.begin(), kernings.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    const int pad = info.padding;
    std::string out = "info face=\"" + info.face + "\"" + field("size", info.size) + field("bold", info.bold)
        + " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        + std::to_string(pad) + "," + std::to_string(pad) + field("outline", info.outline) + "\n";
    out += "common" + field("lineHeight", info.lineHeight) + field("base", info.base)
        + field("scaleW", info.pageWidth) + field("scaleH", info.pageHeight)
        + " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
    out += "page id=0 file=\"" + info.pageFile + "\"\n";
    out += "chars" + field("count", static_cast<long long>(glyphs.size())) + "\n";
    for (const GlyphRecord& g : glyphs) {
        out += "char" + field("id", g.id) + field("x", g.rect.x) + field("y", g.rect.y)
            + field("width", g.rect.w) + field("height", g.rect.h) + field("xoffset", g.xoffset)
            + field("yoffset", g.yoffset) + field("xadvance", g.xadvance) + " page=0 chnl=15\n";
    }
    // A font without pairs gets no kernings block, not even a count of zero.
    if (!kernings.empty()) {
        out += "kernings" + field("count", static_cast<long long>(kernings.size())) + "\n";
        for (const Kerning& k : kernings)
            out += "kerning" + field("first", k.first) + field("second", k.second) + field("amount", k.amount)
                + "\n";
    }
    return out;
}

} // namespace contentkit
