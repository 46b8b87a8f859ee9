/*
 * Names go through MD5, which cannot be turned back into text; values skip that step.
 */
#include "online/KvEncoding.h"

#include "persistence/Base64.h"
#include "persistence/Md5.h"
#include "persistence/SimpleEncode.h"

std::string kvEncodeName(bool encoded, const std::string& name)
{
    return encoded ? Base64Encode(md5(simple_encode(name))) : name;
}

std::string kvEncodeValue(bool encoded, const std::string& text)
{
    return encoded ? Base64Encode(simple_encode(text)) : text;
}
