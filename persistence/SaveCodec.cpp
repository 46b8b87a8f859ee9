/*
 * Keeps the stored form in one place, so writers and readers agree; values can be decoded, but
 * keys only matched by hashing candidates.
 */
#include "persistence/SaveCodec.h"

#include "persistence/Base64.h"
#include "persistence/Md5.h"

std::string storedKeyFor(std::string_view logicalKey)
{
    return md5(logicalKey);
}

std::string encodeStoredValue(std::string_view text)
{
    return Base64Encode(Base64Encode(text));
}

std::string decodeStoredValue(std::string_view stored)
{
    return Base64Decode(Base64Decode(stored));
}
