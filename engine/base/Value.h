#pragma once
// A small value tree: null, bool, integer, real, string, array, dictionary.
// Property lists and other content files are read into it. Typed accessors
// never fail: a value of another type gives the caller's default (integers and
// reals convert into each other), and looking up a missing key or index gives
// a null value.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sk {

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Dictionary };
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    Value(bool b)
        : data_(b)
    {
    }
    Value(int i)
        : data_(int64_t { i })
    {
    }
    Value(int64_t i)
        : data_(i)
    {
    }
    Value(double d)
        : data_(d)
    {
    }
    Value(const char* s)
        : data_(std::string(s))
    {
    }
    Value(std::string s)
        : data_(std::move(s))
    {
    }
    Value(Array a)
        : data_(std::move(a))
    {
    }
    Value(Dictionary d)
        : data_(std::move(d))
    {
    }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    bool asBool(bool defaultValue = false) const;
    // A real outside the int range gives the default.
    int asInt(int defaultValue = 0) const;
    double asDouble(double defaultValue = 0.0) const;
    std::string asString(const std::string& defaultValue = "") const;
    // Empty unless the value is of that kind.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    // Elements of an array or entries of a dictionary; 0 otherwise.
    size_t size() const;
    // The entry under `key`, or null when missing or not a dictionary.
    const Value& operator[](const std::string& key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string(key)]; }
    // The element at `index`, or null when out of range or not an array.
    const Value& operator[](size_t index) const;
    // Lets literal indexes such as v[0] pick this rather than the key overload.
    const Value& operator[](int index) const;
    // The entry under `key`, or nullptr when missing or not a dictionary.
    const Value* find(const std::string& key) const;

    bool operator==(const Value& other) const = default;

private:
    // Order matches Type.
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Dictionary> data_;
};

} // namespace sk
