/*
 * Turns XML property list text into a Value tree. Both entry points go through parse(), which
 * first protects blank strings and keys, lets tinyxml2 build a document, steps inside a <plist>
 * root and hands one element to PlistReader. The reader recurses through arrays and dictionaries,
 * and the first failure ends the whole read: each level passes nullopt up, so no partly filled
 * tree gets out. The message travels beside the result, and the entry point logs it.
 */
#include "engine/io/Plist.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace sk {
namespace {

using tinyxml2::XMLElement;

// Converts one element; on failure returns nullopt and says why in `error`.
class PlistReader {
public:
    std::optional<Value> read(const XMLElement& e, int depthLeft = kMaxDepth)
    {
        const std::string_view name = e.Name();
        // Each container passes one level less to its children, so with 64 at the root an element
        // on the 65th level arrives with 0 and is refused, which bounds the recursion.
        if (depthLeft <= 0) return fail(e, "nested too deeply at");
        if (name == "dict") return readDictionary(e, depthLeft - 1);
        if (name == "array") return readArray(e, depthLeft - 1);
        if (name == "string" || name == "date" || name == "data") return Value(text(e));
        if (name == "integer")
            return readNumber<int64_t>(
                e, [](const char* s, char** end) { return static_cast<int64_t>(std::strtoll(s, end, 10)); });
        if (name == "real")
            return readNumber<double>(e, [](const char* s, char** end) {
                const double d = std::strtod(s, end);
                // Underflow to a subnormal or zero is a fine value; only overflow is out of range.
                if (errno == ERANGE && std::isfinite(d) && std::fabs(d) != HUGE_VAL) errno = 0;
                return d;
            });
        if (name == "true" || name == "false") return Value(name == "true");
        return fail(e, "unknown element");
    }

    // Set by fail() at the innermost element; the levels above return nullopt without touching it,
    // so the message names the element that failed.
    std::string error;

private:
    // Deeper lists are refused; sheets and tables nest three or four levels.
    static constexpr int kMaxDepth = 64;

    // All the element's text, also around comments inside it.
    static std::string text(const XMLElement& e)
    {
        // Child elements add nothing. CDATA counts as text, so the blanks wrapped by
        // keepingBlankTexts() come back here.
        std::string all;
        for (const tinyxml2::XMLNode* n = e.FirstChild(); n; n = n->NextSibling())
            if (const tinyxml2::XMLText* t = n->ToText()) all += t->Value();
        return all;
    }

    std::optional<Value> fail(const XMLElement& e, const char* what)
    {
        error = std::string(what) + " <" + e.Name() + "> at line " + std::to_string(e.GetLineNum());
        return std::nullopt;
    }

    template <class Number, class Parse> std::optional<Value> readNumber(const XMLElement& e, Parse parse)
    {
        const std::string t = text(e);
        char* end = nullptr;
        // strtoll and strtod never reset errno, so an ERANGE left by an earlier call would make a
        // good number look out of range.
        errno = 0;
        const Number n = parse(t.c_str(), &end);
        while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r'))
            ++end;
        // After trailing white space the whole text must be used up: "12 " passes, while "12px"
        // stops at the p and fails.
        if (t.empty() || errno == ERANGE || !end || *end != '\0') return fail(e, "bad number in");
        return Value(n);
    }

    std::optional<Value> readArray(const XMLElement& e, int depthLeft)
    {
        Value::Array items;
        for (const XMLElement* child = e.FirstChildElement(); child; child = child->NextSiblingElement()) {
            std::optional<Value> item = read(*child, depthLeft);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }

    // Children come in pairs, a <key> and then its value. A key that appears twice keeps the later
    // value.
    std::optional<Value> readDictionary(const XMLElement& e, int depthLeft)
    {
        Value::Dictionary entries;
        for (const XMLElement* key = e.FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) return fail(*key, "expected <key>, found");
            const XMLElement* value = key->NextSiblingElement();
            if (!value) return fail(*key, "no value after");
            std::optional<Value> item = read(*value, depthLeft);
            if (!item) return std::nullopt;
            entries[text(*key)] = std::move(*item);
            // Moves onto the value, so the loop's own step lands on the next key.
            key = value;
        }
        return Value(std::move(entries));
    }
};

// The XML parser drops text made only of white space, but a plist string or key keeps it:
// such contents are wrapped in CDATA first, which the parser keeps as written.
std::string keepingBlankTexts(std::string_view text)
{
    struct Tag {
        std::string_view open, close;
    };
    static constexpr Tag kTags[] = { { "<string>", "</string>" }, { "<key>", "</key>" } };
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        for (const Tag& tag : kTags) {
            if (text.compare(pos, tag.open.size(), tag.open) != 0) continue;
            const size_t start = pos + tag.open.size();
            const size_t end = text.find_first_not_of(" \t\r\n", start);
            // Only a run of blanks that reaches the closing tag is wrapped. With "<string>
            // </string>" at 0, start is 8 and end is 10; an empty string or one with other text is
            // left alone.
            if (end == std::string_view::npos || end == start
                || text.compare(end, tag.close.size(), tag.close) != 0)
                continue;
            // No line breaks are added, so line numbers in error messages still match the source
            // text.
            out.append(text.substr(copied, start - copied)).append("<![CDATA[");
            out.append(text.substr(start, end - start)).append("]]>");
            copied = end;
            // The next search begins at pos + 1, which is the closing tag.
            pos = end - 1;
            break;
        }
    }
    out.append(text.substr(copied));
    return out;
}

std::optional<Value> parse(std::string_view raw, std::string& error)
{
    const std::string text = keepingBlankTexts(raw);
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = doc.ErrorStr();
        return std::nullopt;
    }
    const XMLElement* root = doc.RootElement();
    // A document without the <plist> wrapper is read from its root element.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    // An empty <plist/> is a null Value but no error, so nothing is logged for it.
    if (!root) return Value();
    PlistReader reader;
    std::optional<Value> value = reader.read(*root);
    if (!value) error = reader.error;
    return value;
}

} // namespace

Value readPlistFile(const std::string& name)
{
    const std::optional<std::string> text = FileUtils::shared().getStringFromFile(name);
    if (!text) {
        log("Plist: cannot read %s", name.c_str());
        return Value();
    }
    std::string error;
    std::optional<Value> value = parse(*text, error);
    if (!value) log("Plist: %s is malformed: %s", name.c_str(), error.c_str());
    return value ? std::move(*value) : Value();
}

Value parsePlist(std::string_view text)
{
    std::string error;
    std::optional<Value> value = parse(text, error);
    if (!value) log("Plist: malformed text: %s", error.c_str());
    return value ? std::move(*value) : Value();
}

} // namespace sk
