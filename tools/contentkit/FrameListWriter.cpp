/*
 * Writes a sheet's frame records as an XML property list, joining the pieces in one string. Names
 * pass through the escaping helper because they may hold characters that XML reserves, while
 * numbers go through the integer helper, which also fixes the indentation of a frame's entries.
 */
#include "tools/contentkit/FrameListWriter.h"

#include <algorithm>

namespace contentkit {

namespace {

// Works on one source character at a time, so the ampersand of an inserted entity is not escaped
// again. Quotes stay as they are, which XML allows in element text.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void integer(std::string& out, const char* key, int value)
{
    out += "\t\t\t<key>";
    out += key;
    out += "</key>\n\t\t\t<integer>" + std::to_string(value) + "</integer>\n";
}

} // namespace

std::string writeFrameList(const std::string& textureName, const std::vector<FrameRecord>& frames)
{
    // Sorting pointers avoids copying the records; they stay valid because frames outlives this
    // call.
    std::vector<const FrameRecord*> sorted;
    for (const FrameRecord& f : frames)
        sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    out += "\t<key>texture</key>\n\t<string>" + escaped(textureName) + "</string>\n";
    out += "\t<key>frames</key>\n\t<dict>\n";
    for (const FrameRecord* f : sorted) {
        out += "\t\t<key>" + escaped(f->name) + "</key>\n\t\t<dict>\n";
        integer(out, "x", f->rect.x);
        integer(out, "y", f->rect.y);
        integer(out, "w", f->rect.w);
        integer(out, "h", f->rect.h);
        integer(out, "offsetX", f->offsetX);
        integer(out, "offsetY", f->offsetY);
        integer(out, "sourceW", f->sourceW);
        integer(out, "sourceH", f->sourceH);
        out += "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n\t\t</dict>\n";
    }
    out += "\t</dict>\n</dict>\n</plist>\n";
    return out;
}

} // namespace contentkit
