/*
 * Wraps the JsonCpp reader so that a parse either fills the value or leaves it null, and a parser
 * exception becomes an ordinary false.
 */
#include "engine/base/JsonText.h"

#include <json/reader.h>

#include <exception>
#include <memory>

namespace sk {

bool parseJsonText(std::string_view text, Json::Value& out, std::string& error)
{
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxJsonDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool ok = false;
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &out, &error);
    } catch (const std::exception& e) {
        // The reader throws when the nesting limit is passed.
        error = e.what();
    }
    // A failed parse can leave a partly built tree in out.
    if (!ok) out = Json::Value();
    return ok;
}

} // namespace sk
