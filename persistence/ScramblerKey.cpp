/*
 * Resolves the scrambler key afresh on each value() call, so a changed override applies from the
 * next call on.
 */
#include "persistence/ScramblerKey.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

std::optional<uint8_t>& commandLineKey()
{
    static std::optional<uint8_t> key;
    return key;
}

} // namespace

uint8_t ScramblerKey::value()
{
    if (const std::optional<uint8_t>& key = commandLineKey()) return *key;
    if (const char* env = std::getenv(kEnvironmentVariable)) {
        if (auto key = parse(env)) return *key;
        sk::log("%s is not a number from 0 to 255; using the built-in key", kEnvironmentVariable);
    }
    return kDefault;
}

void ScramblerKey::setOverride(std::optional<uint8_t> key)
{
    commandLineKey() = key;
}

std::optional<uint8_t> ScramblerKey::parse(std::string_view text)
{
    const std::string s(text);
    // strtoul would accept leading spaces and signs; requiring a digit first rules them out.
    if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const unsigned long v = std::strtoul(s.c_str(), &end, 0);
    // Trailing characters reject the text: "31", "0x1f" and "037" all give 31, but "08" stops at
    // the 8 and fails.
    if (errno != 0 || *end != '\0' || v > 255) return std::nullopt;
    return static_cast<uint8_t>(v);
}
