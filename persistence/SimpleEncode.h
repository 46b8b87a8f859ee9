#pragma once
// The one-byte text scrambler of the analytics files and the digests sent to the
// servers: every byte is XORed with the scrambler key (ScramblerKey.h), so the
// same operation scrambles and unscrambles and the length never changes.

#include <string>

class simpleEncode {
public:
    simpleEncode() = default;
    ~simpleEncode() = default;

    std::string SimEncode(std::string text) const;
    std::string SimDecode(std::string text) const;
};

std::string simple_encode(std::string text);
std::string simple_decode(std::string text);
