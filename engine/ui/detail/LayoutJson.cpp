/*
 * Checks the type of each JSON value before converting it, so the library's conversions, which
 * throw on a mismatch, are not reached with the wrong type. Lookups by key go through member(),
 * which turns every miss into a null value that then fails the type check. Vectors, sizes,
 * rectangles and colours are read into a local array first and stored only once the whole list has
 * passed.
 */
#include "engine/ui/detail/LayoutJson.h"

#include <algorithm>

namespace sk::layout_json {

const Json::Value& member(const Json::Value& options, const char* key)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const Json::Value null;
    // Needed before find(), which accepts only objects and null.
    if (!options.isObject()) return null;
    const Json::Value* found = options.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}

bool readBool(const Json::Value& options, const char* key, bool& out)
{
    const Json::Value& v = member(options, key);
    if (!v.isBool()) return false;
    out = v.asBool();
    return true;
}

bool readFloat(const Json::Value& options, const char* key, float& out)
{
    const Json::Value& v = member(options, key);
    if (!v.isNumeric()) return false;
    out = v.asFloat();
    return true;
}

bool readInt(const Json::Value& options, const char* key, int& out)
{
    const Json::Value& v = member(options, key);
    if (!v.isNumeric()) return false;
    const double d = v.asDouble();
    // Converting a double outside the int range is undefined, so such numbers are refused.
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (d < -2147483648.0 || d > 2147483647.0) return false;
    out = static_cast<int>(d);
    return true;
}

bool readString(const Json::Value& options, const char* key, std::string& out)
{
    const Json::Value& v = member(options, key);
    if (!v.isString()) return false;
    out = v.asString();
    return true;
}

bool readNumbers(const Json::Value& value, float* out, int count)
{
    if (value.isNumeric()) {
        std::fill(out, out + count, value.asFloat());
        return true;
    }
    // A longer array is accepted and its extra entries ignored: [1, 2, 3] read with a count of 2
    // gives 1 and 2.
    if (!value.isArray() || value.size() < static_cast<Json::ArrayIndex>(count)) return false;
    // All entries are checked before the first is written, so a bad one never leaves out half
    // filled.
    for (int i = 0; i < count; ++i)
        if (!value[i].isNumeric()) return false;
    for (int i = 0; i < count; ++i)
        out[i] = value[i].asFloat();
    return true;
}

namespace {

// Like readNumbers, but a single number does not count as a list.
bool readList(const Json::Value& options, const char* key, float* out, int count)
{
    const Json::Value& v = member(options, key);
    return v.isArray() && readNumbers(v, out, count);
}

} // namespace

bool readVec2(const Json::Value& options, const char* key, Vec2& out)
{
    float n[2];
    if (!readList(options, key, n, 2)) return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool readSize(const Json::Value& options, const char* key, Size& out)
{
    float n[2];
    if (!readList(options, key, n, 2)) return false;
    out = Size(n[0], n[1]);
    return true;
}

bool readRect(const Json::Value& options, const char* key, Rect& out)
{
    float n[4];
    if (!readList(options, key, n, 4)) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool readColor(const Json::Value& options, const char* key, Color3B& out)
{
    float n[3];
    if (!readList(options, key, n, 3)) return false;
    // Clamped first because converting a float that does not fit a byte is undefined: 300 gives
    // 255, -5 gives 0 and 127.9 gives 127.
    auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 255.0f)); };
    out = Color3B { byte(n[0]), byte(n[1]), byte(n[2]) };
    return true;
}

bool readPicture(const Json::Value& options, const char* key, std::string& name, TextureResType& type)
{
    const Json::Value& v = member(options, key);
    if (v.isString()) {
        name = v.asString();
        type = TextureResType::Local;
        return true;
    }
    // Works whatever v is, since a value that is not an object has no members. Name and type
    // change together or not at all.
    if (readString(v, "frame", name)) {
        type = TextureResType::Plist;
        return true;
    }
    return false;
}

} // namespace sk::layout_json
