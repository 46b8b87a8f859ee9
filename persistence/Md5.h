#pragma once
// MD5 message digest (RFC 1321).

#include <string>
#include <string_view>

// The digest of `data` as 32 lowercase hexadecimal characters.
std::string md5(std::string_view data);
