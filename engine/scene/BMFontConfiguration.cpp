/*
 * Turns the text of a bitmap font into lookup tables and keeps each successfully read font in a
 * process-wide map. Loading resolves the path, looks in the map, then reads and parses the text
 * line by line: each line is split into a tag and its pairs, and the tag decides which table is
 * filled. Lines with other tags are ignored. Failures are not stored, so a later load tries again.
 */
#include "engine/scene/BMFontConfiguration.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <charconv>
#include <map>
#include <sstream>

namespace sk {

namespace {

// One line of the file: its tag and its key=value pairs (values may be quoted).
struct FntLine {
    std::string tag;
    std::map<std::string, std::string, std::less<>> values;

    float number(std::string_view key, float fallback = 0) const
    {
        const auto it = values.find(key);
        if (it == values.end()) return fallback;
        float result = fallback;
        const std::string& v = it->second;
        // from_chars leaves result untouched when no number can be read, so the fallback stands
        // for malformed values too. It ignores the locale, so a decimal point always reads the
        // same.
        std::from_chars(v.data(), v.data() + v.size(), result);
        return result;
    }
    std::string text(std::string_view key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

// Splits in one pass with a single cursor: for page id=0 file="a b.png" the tag is page and the
// values are id -> 0 and file -> a b.png, the quotes keeping the space inside the value.
FntLine splitLine(const std::string& line)
{
    FntLine out;
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
    };
    skipSpaces();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t')
        out.tag.push_back(line[i++]);
    while (true) {
        skipSpaces();
        if (i >= line.size()) break;
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // Without a closing quote the value runs to the end of the line. The cursor then lands
            // one past the size, which the bounds checks above accept as the end.
            const size_t end = close == std::string::npos ? line.size() : close;
            value = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                value.push_back(line[i++]);
        }
        // emplace keeps the first value when a key is repeated on a line.
        out.values.emplace(std::move(key), std::move(value));
    }
    return out;
}

std::map<std::string, RefPtr<BMFontConfiguration>>& cache()
{
    static std::map<std::string, RefPtr<BMFontConfiguration>> fonts;
    return fonts;
}

} // namespace

RefPtr<BMFontConfiguration> BMFontConfiguration::load(const std::string& fntFile)
{
    const std::string path = FileUtils::shared().fullPathForFilename(fntFile);
    if (path.empty()) {
        log("bitmap font %s not found", fntFile.c_str());
        return nullptr;
    }
    if (const auto it = cache().find(path); it != cache().end()) return it->second;
    const auto text = FileUtils::shared().getStringFromFile(path);
    const size_t slash = fntFile.rfind('/');
    // The folder comes from the name as given, not from the resolved path, so page names still go
    // through the search path. It keeps its slash: fonts/a.fnt gives fonts/, and page a.png
    // becomes fonts/a.png.
    const std::string folder = slash == std::string::npos ? "" : fntFile.substr(0, slash + 1);
    RefPtr<BMFontConfiguration> font = text ? parse(*text, folder) : nullptr;
    if (!font) {
        log("bitmap font %s cannot be read", fntFile.c_str());
        return nullptr;
    }
    cache().emplace(path, font);
    return font;
}

RefPtr<BMFontConfiguration> BMFontConfiguration::parse(const std::string& text, const std::string& folder)
{
    auto font = makeRef<BMFontConfiguration>();
    bool sawCommon = false;
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        const FntLine line = splitLine(raw);
        if (line.tag == "common") {
            sawCommon = true;
            font->lineHeight_ = line.number("lineHeight");
            font->base_ = line.number("base");
        } else if (line.tag == "page") {
            const int id = static_cast<int>(line.number("id", -1));
            const std::string file = line.text("file");
            // The upper bound also limits the resize below, so a damaged id cannot make the page
            // list huge.
            if (id < 0 || id > 255 || file.empty()) continue;
            // Pages may come in any order. If id 2 comes first, the list grows to three entries
            // and 0 and 1 stay empty strings until their lines are read; users must expect empty
            // names.
            if (font->pages_.size() <= static_cast<size_t>(id)) font->pages_.resize(id + 1);
            font->pages_[id] = folder + file;
        } else if (line.tag == "char") {
            BMFontGlyph glyph;
            glyph.rect
                = Rect(line.number("x"), line.number("y"), line.number("width"), line.number("height"));
            glyph.xOffset = line.number("xoffset");
            glyph.yOffset = line.number("yoffset");
            glyph.xAdvance = line.number("xadvance");
            glyph.page = static_cast<int>(line.number("page"));
            const float id = line.number("id", -1);
            // A line without an id yields -1 and is dropped. A float holds whole numbers exactly
            // up to 2^24, well above the largest Unicode code point. A repeated id replaces the
            // earlier glyph.
            if (id >= 0) font->glyphs_[static_cast<char32_t>(id)] = glyph;
        } else if (line.tag == "kerning") {
            const auto first = static_cast<char32_t>(line.number("first"));
            const auto second = static_cast<char32_t>(line.number("second"));
            font->kernings_[pairKey(first, second)] = line.number("amount");
        }
    }
    if (!sawCommon || font->pages_.empty() || font->glyphs_.empty()) return nullptr;
    return font;
}

void BMFontConfiguration::purgeCache()
{
    // Fonts still referenced elsewhere live on; the next load of the same path reads the file
    // again.
    cache().clear();
}

const BMFontGlyph* BMFontConfiguration::glyph(char32_t code) const
{
    const auto it = glyphs_.find(code);
    // The pointer belongs to the font and is valid only while the font is alive.
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(char32_t first, char32_t second) const
{
    // The key is ordered: the pair A, V is looked up apart from V, A.
    const auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

} // namespace sk
