#pragma once
// UTF-8 text to code points, for text layout.

#include <string>
#include <string_view>

namespace sk {

// Decodes UTF-8; every malformed byte becomes U+FFFD, so no input is lost silently.
std::u32string decodeUtf8(std::string_view text);
// Encodes code points as UTF-8.
std::string encodeUtf8(std::u32string_view text);

} // namespace sk
