/*
 * Both directions run the same XOR, which undoes itself only while ScramblerKey::value() returns
 * the same byte: text scrambled under one key does not come back under another.
 */
#include "persistence/SimpleEncode.h"

#include "persistence/ScramblerKey.h"

#include <utility>

namespace {

std::string scramble(std::string text)
{
    const auto key = static_cast<char>(ScramblerKey::value());
    for (char& c : text)
        c = static_cast<char>(c ^ key);
    return text;
}

} // namespace

std::string simpleEncode::SimEncode(std::string text) const
{
    return scramble(std::move(text));
}

std::string simpleEncode::SimDecode(std::string text) const
{
    return scramble(std::move(text));
}

std::string simple_encode(std::string text)
{
    return simpleEncode().SimEncode(std::move(text));
}

std::string simple_decode(std::string text)
{
    return simpleEncode().SimDecode(std::move(text));
}
