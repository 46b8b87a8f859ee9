#pragma once
// JSON text as the analytics store and the servers exchange it.

#include <json/value.h>

#include <string>

// jsoncpp's compact form, byte for byte what its FastWriter writes: no spaces or
// line breaks inside, object members sorted by name, non-ASCII escaped, one "\n" last.
std::string writeCompactJson(const Json::Value& value);

// The document in `text`; a null value when the text is empty, not JSON, or nested
// too deeply for the reader.
Json::Value parseJson(const std::string& text);
