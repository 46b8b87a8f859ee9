#pragma once
// The one-byte key K of the text scrambler (SimpleEncode.h). It is a setting: a
// compiled-in default, overridden by the environment variable SKYLARK_SCRAMBLER_KEY
// or by the host's command line. Like every secret, it is never logged.

#include <cstdint>
#include <optional>
#include <string_view>

class ScramblerKey {
public:
    static constexpr uint8_t kDefault = 0x5a;
    static constexpr const char* kEnvironmentVariable = "SKYLARK_SCRAMBLER_KEY";

    // The command-line override if set, else the environment's value, else the default.
    static uint8_t value();
    // Sets (or, with nullopt, drops) the command-line override.
    static void setOverride(std::optional<uint8_t> key);
    // A key written as a number 0-255: decimal, "0x" hexadecimal or "0" octal.
    static std::optional<uint8_t> parse(std::string_view text);
};
