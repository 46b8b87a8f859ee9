#include "online/CompactJson.h"

#include <json/reader.h>
#include <json/writer.h>

#include <exception>
#include <memory>

std::string writeCompactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

Json::Value parseJson(const std::string& text)
{
    Json::Value root;
    if (text.empty()) return root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return Json::Value();
    } catch (const std::exception&) {
        // The reader throws when its nesting limit is exceeded.
        return Json::Value();
    }
    return root;
}
