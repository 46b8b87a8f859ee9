#include "engine/fx/detail/ArmatureFileReader.h"

#include "engine/base/JsonText.h"

#include <json/json.h>
#include <tinyxml2.h>

#include <optional>

namespace sk {

namespace {

// Deeper element trees are refused; armature files nest a handful of levels.
constexpr int kMaxXmlDepth = 32;

// Null when the tree below `element` nests deeper than `depthLeft` levels.
std::optional<Value> elementTree(const tinyxml2::XMLElement& element, int depthLeft)
{
    if (depthLeft <= 0) return std::nullopt;
    Value::Dictionary dict;
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next())
        dict[a->Name()] = Value(a->Value());
    std::map<std::string, Value::Array> children;
    for (const tinyxml2::XMLElement* c = element.FirstChildElement(); c; c = c->NextSiblingElement()) {
        std::optional<Value> child = elementTree(*c, depthLeft - 1);
        if (!child) return std::nullopt;
        children[std::string(c->Name()) + "s"].push_back(std::move(*child));
    }
    for (auto& [plural, list] : children)
        dict[plural] = Value(std::move(list));
    return Value(std::move(dict));
}

Value jsonTree(const Json::Value& json)
{
    switch (json.type()) {
    case Json::nullValue:
        return Value();
    case Json::booleanValue:
        return Value(json.asBool());
    case Json::intValue:
    case Json::uintValue:
        return json.isInt64() ? Value(static_cast<int64_t>(json.asInt64())) : Value(json.asDouble());
    case Json::realValue:
        return Value(json.asDouble());
    case Json::stringValue:
        return Value(json.asString());
    case Json::arrayValue: {
        Value::Array array;
        for (const Json::Value& item : json)
            array.push_back(jsonTree(item));
        return Value(std::move(array));
    }
    case Json::objectValue: {
        Value::Dictionary dict;
        for (const std::string& key : json.getMemberNames())
            dict[key] = jsonTree(json[key]);
        return Value(std::move(dict));
    }
    }
    return Value();
}

} // namespace

Value armatureXmlTree(std::string_view text, std::string& error)
{
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        error = doc.ErrorStr() ? doc.ErrorStr() : "no root element";
        return Value();
    }
    std::optional<Value> tree = elementTree(*doc.RootElement(), kMaxXmlDepth);
    if (!tree) error = "elements nested too deeply";
    return tree ? std::move(*tree) : Value();
}

Value armatureJsonTree(std::string_view text, std::string& error)
{
    Json::Value root;
    if (!parseJsonText(text, root, error)) return Value();
    return jsonTree(root);
}

} // namespace sk
