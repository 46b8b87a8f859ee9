#include "online/CompactJson.h"

#include "engine/base/JsonText.h"

#include <json/writer.h>

std::string writeCompactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Comments read from a damaged list would be written as "//" text that ends the JSON.
    builder["commentStyle"] = "None";
    return Json::writeString(builder, value) + "\n";
}

Json::Value parseJson(const std::string& text)
{
    Json::Value root;
    std::string error;
    if (!text.empty()) sk::parseJsonText(text, root, error);
    return root;
}
