#pragma once
// Shared text-layout pieces of the labels: alignment and line breaking.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Splits text at line feeds and, when maxWidth > 0, wraps each paragraph so
// that no line measures wider than maxWidth: at the last space that fits (the
// space is dropped), or between characters when a word alone is too wide (text
// without spaces, such as Chinese, wraps anywhere). A line always keeps at least
// one character, so wrapping ends.
std::vector<std::u32string> breakLines(
    std::u32string_view text, float maxWidth, const std::function<float(std::u32string_view)>& measure);

// Offset of a line of `lineWidth` inside a box of `boxWidth`.
float alignOffset(TextHAlignment alignment, float boxWidth, float lineWidth);

} // namespace sk
