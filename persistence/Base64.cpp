/*
 * Converts bytes to Base64 text and back. Both directions pass through a 24-bit group: three bytes
 * go in and four 6-bit characters come out, or the reverse. A short last group is handled apart,
 * with padding when encoding and by its character count when decoding.
 */
#include "persistence/Base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, or -1.
int sextet(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string Base64Encode(std::string_view data)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const size_t n = data.size() - i < 3 ? data.size() - i : 3;
        // The cast to uint8_t keeps bytes from 0x80 up from being sign-extended into the other
        // bits of the group.
        uint32_t group = uint32_t(uint8_t(data[i])) << 16;
        if (n > 1) group |= uint32_t(uint8_t(data[i + 1])) << 8;
        if (n > 2) group |= uint8_t(data[i + 2]);
        out += kAlphabet[group >> 18];
        out += kAlphabet[(group >> 12) & 63];
        // Missing bytes show as "=": the single byte "M" (77) gives the values 19 and 16, hence
        // "TQ==".
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t group = 0;
    int count = 0;
    for (char c : text) {
        const int v = sextet(c);
        if (v < 0) break; // "=" included: the rest of the input is ignored
        group = group << 6 | uint32_t(v);
        if (++count == 4) {
            out += char(group >> 16);
            out += char(group >> 8);
            out += char(group);
            group = 0;
            count = 0;
        }
    }
    // A tail of two characters carries one byte, of three two; one alone carries nothing.
    if (count == 2) {
        // Two characters hold 12 bits, of which the low 4 are filler: "TQ" gives 1232, and 1232 >>
        // 4 is 77, "M".
        out += char(group >> 4);
    } else if (count == 3) {
        out += char(group >> 10);
        out += char(group >> 2);
    }
    return out;
}
