#include "engine/io/Plist.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace sk {
namespace {

using tinyxml2::XMLElement;

// Converts one element; on failure returns nullopt and says why in `error`.
class PlistReader {
public:
    std::optional<Value> read(const XMLElement& e)
    {
        const std::string_view name = e.Name();
        if (name == "dict") return readDictionary(e);
        if (name == "array") return readArray(e);
        if (name == "string" || name == "date" || name == "data") return Value(text(e));
        if (name == "integer")
            return readNumber<int64_t>(
                e, [](const char* s, char** end) { return static_cast<int64_t>(std::strtoll(s, end, 10)); });
        if (name == "real")
            return readNumber<double>(e, [](const char* s, char** end) { return std::strtod(s, end); });
        if (name == "true" || name == "false") return Value(name == "true");
        return fail(e, "unknown element");
    }

    std::string error;

private:
    static std::string text(const XMLElement& e)
    {
        const char* t = e.GetText();
        return t ? t : "";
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
        errno = 0;
        const Number n = parse(t.c_str(), &end);
        while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r'))
            ++end;
        if (t.empty() || errno == ERANGE || !end || *end != '\0') return fail(e, "bad number in");
        return Value(n);
    }

    std::optional<Value> readArray(const XMLElement& e)
    {
        Value::Array items;
        for (const XMLElement* child = e.FirstChildElement(); child; child = child->NextSiblingElement()) {
            std::optional<Value> item = read(*child);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }

    std::optional<Value> readDictionary(const XMLElement& e)
    {
        Value::Dictionary entries;
        for (const XMLElement* key = e.FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) return fail(*key, "expected <key>, found");
            const XMLElement* value = key->NextSiblingElement();
            if (!value) return fail(*key, "no value after");
            std::optional<Value> item = read(*value);
            if (!item) return std::nullopt;
            entries[text(*key)] = std::move(*item);
            key = value;
        }
        return Value(std::move(entries));
    }
};

std::optional<Value> parse(std::string_view text, std::string& error)
{
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = doc.ErrorStr();
        return std::nullopt;
    }
    const XMLElement* root = doc.RootElement();
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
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
