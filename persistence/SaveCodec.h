#pragma once
// How the save store hides its entries: the stored key is the lowercase MD5 digest
// of the logical key, the stored value is Base64(Base64(text)).

#include <string>
#include <string_view>

std::string storedKeyFor(std::string_view logicalKey);
std::string encodeStoredValue(std::string_view text);
// Undoes encodeStoredValue; a damaged value gives what the lenient decoder collects.
std::string decodeStoredValue(std::string_view stored);
