/*
 * Reads a font recipe line by line and hands each key with its value to `apply`, which fills in
 * the style, size or characters. One unknown key or malformed value rejects the whole recipe, as
 * does a missing size or character list. The other settings are optional and keep their defaults.
 */
#include "tools/fontbake/Recipe.h"

#include "tools/contentkit/Args.h"

#include <fstream>
#include <sstream>

namespace {

using contentkit::Rgba;

bool parseColour(const std::string& hex, Rgba& out)
{
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned long v = 0;
    try {
        size_t used = 0;
        v = std::stoul(hex, &used, 16);
        // `stoul` stops quietly at the first character that is no hex digit, so "12345g" is caught
        // by the length it used.
        if (used != hex.size()) return false;
    } catch (...) {
        return false;
    }
    // Six digits get full alpha: ffe070 becomes ffe070ff, while 3b2160a0 keeps its alpha of a0.
    if (hex.size() == 6) v = (v << 8) | 0xff;
    out = { uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v) };
    return true;
}

bool parseRanges(const std::string& text, std::vector<uint32_t>& out)
{
    std::stringstream list(text);
    std::string range;
    while (std::getline(list, range, ',')) {
        const auto dash = range.find('-');
        int first = 0, last = 0;
        // Without a dash `substr` takes the whole piece, so "65" is the range 65 to 65; "32-126"
        // adds 95 code points.
        if (!contentkit::parseInt(range.substr(0, dash).c_str(), first)) return false;
        last = first;
        if (dash != std::string::npos && !contentkit::parseInt(range.substr(dash + 1).c_str(), last))
            return false;
        for (int c = first; c <= last; ++c)
            out.push_back(static_cast<uint32_t>(c));
    }
    // A backward range such as "9-5" adds nothing and fails only when no other range adds any.
    return !out.empty();
}

bool apply(Recipe& recipe, const std::string& key, std::istringstream& value)
{
    std::string a, b, c;
    // Missing words stay empty and words after the third are ignored. A `chars` list must
    // therefore have no spaces, as only its first word is used.
    value >> a >> b >> c;
    auto& s = recipe.style;
    if (key == "face") return true; // resolved to FONT_FILE by the caller
    if (key == "size") return contentkit::parseInt(a.c_str(), recipe.size) && recipe.size > 0;
    if (key == "fill") return parseColour(a, s.fillTop) && parseColour(b.empty() ? a : b, s.fillBottom);
    if (key == "outline")
        return contentkit::parseInt(a.c_str(), s.outlineWidth) && s.outlineWidth >= 0
            && parseColour(b, s.outline);
    if (key == "shadow")
        return contentkit::parseInt(a.c_str(), s.shadowX) && contentkit::parseInt(b.c_str(), s.shadowY)
            && s.shadowX >= 0 && s.shadowY >= 0 && parseColour(c, s.shadow);
    if (key == "chars") return parseRanges(a, recipe.codePoints);
    return false;
}

} // namespace

std::optional<Recipe> readRecipe(const std::string& path)
{
    std::ifstream in(path);
    if (!in) return std::nullopt;
    Recipe recipe;
    // Without a `shadow` line the shadow stays fully transparent.
    recipe.style.shadow.a = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Comments are cut off before parsing, so colours cannot be written with a leading "#".
        line = line.substr(0, line.find('#'));
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::istringstream key(line.substr(0, eq));
        std::string name;
        key >> name;
        std::istringstream value(line.substr(eq + 1));
        if (!apply(recipe, name, value)) return std::nullopt;
    }
    if (recipe.size == 0 || recipe.codePoints.empty()) return std::nullopt;
    return recipe;
}
