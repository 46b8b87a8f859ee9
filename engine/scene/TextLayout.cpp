/*
 * Splits text into lines that fit a width and places a line within a box. breakLines cuts the text
 * at line feeds and passes each piece to wrapParagraph, which appends its lines to the same list.
 * Widths come from the caller's measure function; alignOffset works on plain numbers.
 */
#include "engine/scene/TextLayout.h"

namespace sk {

namespace {

void wrapParagraph(std::u32string_view paragraph, float maxWidth,
    const std::function<float(std::u32string_view)>& measure, std::vector<std::u32string>& out)
{
    while (!paragraph.empty()) {
        if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
            out.emplace_back(paragraph);
            return;
        }
        // The longest prefix that fits, at least one character.
        size_t fit = 1;
        while (fit < paragraph.size() && measure(paragraph.substr(0, fit + 1)) <= maxWidth)
            ++fit;
        // With one unit per character and maxWidth 7, "hello world" has fit 7; the space at 5 ends
        // the line as "hello" and the rest resumes at 6. A space at index 0 is passed over, as
        // cutting there would give an empty line.
        size_t cut = fit;
        size_t resume = fit;
        if (paragraph[fit] == U' ') {
            resume = fit + 1;
        } else if (const size_t space = paragraph.substr(0, fit).rfind(U' ');
                   space != std::u32string_view::npos && space > 0) {
            cut = space;
            resume = space + 1;
        }
        out.emplace_back(paragraph.substr(0, cut));
        paragraph.remove_prefix(resume);
    }
}

} // namespace

std::vector<std::u32string> breakLines(
    std::u32string_view text, float maxWidth, const std::function<float(std::u32string_view)>& measure)
{
    std::vector<std::u32string> lines;
    if (text.empty()) return lines;
    while (true) {
        const size_t feed = text.find(U'\n');
        const std::u32string_view paragraph = text.substr(0, feed);
        const size_t before = lines.size();
        wrapParagraph(paragraph, maxWidth, measure, lines);
        if (lines.size() == before) lines.emplace_back(); // an empty line keeps its place
        if (feed == std::u32string_view::npos) break;
        // A feed at the very end leaves empty text for one more pass, so "a\n" gives two lines.
        text.remove_prefix(feed + 1);
    }
    return lines;
}

float alignOffset(TextHAlignment alignment, float boxWidth, float lineWidth)
{
    switch (alignment) {
    case TextHAlignment::Center:
        return (boxWidth - lineWidth) * 0.5f;
    case TextHAlignment::Right:
        return boxWidth - lineWidth;
    case TextHAlignment::Left:
        break;
    }
    return 0;
}

} // namespace sk
