#pragma once
// The two encoding modes of analytics and redemption texts. Plain mode (the
// configured one) leaves everything readable; encoded mode hides member names
// behind a digest of the scrambled name and values behind Base64 of the scrambled text.

#include <string>

// A member name: unchanged, or Base64Encode(md5(simple_encode(name))).
std::string kvEncodeName(bool encoded, const std::string& name);
// A member value: unchanged, or Base64Encode(simple_encode(text)).
std::string kvEncodeValue(bool encoded, const std::string& text);
