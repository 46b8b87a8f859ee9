#pragma once
// Parsing JSON that comes from outside the program (pack files, server answers, the event
// store): nesting is bounded and the reader's exceptions never escape.

#include <json/value.h>

#include <string>
#include <string_view>

namespace sk {

// Deeper documents are refused as malformed; no shipped or served file comes near it.
constexpr unsigned kMaxJsonDepth = 100;

// Parses `text` into `out`. False with a reason in `error` when the text is not JSON or
// nests deeper than kMaxJsonDepth; `out` is then null.
bool parseJsonText(std::string_view text, Json::Value& out, std::string& error);

} // namespace sk
