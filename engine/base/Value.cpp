/*
 * Typed reads of the value tree. Each accessor asks the variant for its type and otherwise falls
 * back to the caller's default or to a shared static empty object, so a reference returned for a
 * miss stays valid and lookups can be chained. Through operator[] a stored null and a missing key
 * look alike; find() tells them apart.
 */
#include "engine/base/Value.h"

#include <climits>
#include <cmath>

namespace sk {
namespace {

const Value& nullValue()
{
    static const Value null;
    return null;
}

} // namespace

bool Value::asBool(bool defaultValue) const
{
    const bool* b = std::get_if<bool>(&data_);
    return b ? *b : defaultValue;
}

int Value::asInt(int defaultValue) const
{
    if (const int64_t* i = std::get_if<int64_t>(&data_)) {
        // An integer too large for int gives the default, not a cut-down value.
        return *i >= INT_MIN && *i <= INT_MAX ? static_cast<int>(*i) : defaultValue;
    }
    if (const double* d = std::get_if<double>(&data_)) {
        // Truncating before the range test lets 2147483647.5 through as 2147483647; NaN fails the
        // comparisons and gives the default.
        const double whole = std::trunc(*d);
        return whole >= INT_MIN && whole <= INT_MAX ? static_cast<int>(whole) : defaultValue;
    }
    return defaultValue;
}

double Value::asDouble(double defaultValue) const
{
    if (const double* d = std::get_if<double>(&data_)) return *d;
    // Integers beyond 2^53 may be rounded here.
    if (const int64_t* i = std::get_if<int64_t>(&data_)) return static_cast<double>(*i);
    return defaultValue;
}

std::string Value::asString(const std::string& defaultValue) const
{
    const std::string* s = std::get_if<std::string>(&data_);
    return s ? *s : defaultValue;
}

const Value::Array& Value::asArray() const
{
    static const Array empty;
    const Array* a = std::get_if<Array>(&data_);
    return a ? *a : empty;
}

const Value::Dictionary& Value::asDictionary() const
{
    static const Dictionary empty;
    const Dictionary* d = std::get_if<Dictionary>(&data_);
    return d ? *d : empty;
}

size_t Value::size() const
{
    if (const Array* a = std::get_if<Array>(&data_)) return a->size();
    // Types other than array and dictionary reach the empty dictionary and so count 0.
    return asDictionary().size();
}

const Value& Value::operator[](const std::string& key) const
{
    const Value* found = find(key);
    return found ? *found : nullValue();
}

const Value& Value::operator[](size_t index) const
{
    const Array& a = asArray();
    return index < a.size() ? a[index] : nullValue();
}

const Value& Value::operator[](int index) const
{
    // Tested before the cast, which would turn -1 into a huge index.
    return index < 0 ? nullValue() : (*this)[static_cast<size_t>(index)];
}

const Value* Value::find(const std::string& key) const
{
    const Dictionary& d = asDictionary();
    const auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

} // namespace sk
