/*
 * Computes an MD5 digest in one pass over a complete input. md5() feeds the full 64-byte blocks to
 * State::block, then copies the remaining bytes into a padded tail and feeds that through the same
 * method. Each call carries the four chaining words in h on to the next, so blocks must go in
 * message order. Only after the last tail block does h hold the digest, which is then written out
 * as hex.
 */
#include "persistence/Md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Four rotation amounts per round, repeated over its 16 steps: step 21 is in round 1 and uses
// entry 1 * 4 + 21 % 4 = 5, a rotation by 9.
constexpr std::array<int, 16> kShifts = { 7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21 };

// K[i] = floor(|sin(i + 1)| * 2^32), as RFC 1321 defines the table.
const std::array<uint32_t, 64>& sineTable()
{
    static const std::array<uint32_t, 64> table = [] {
        std::array<uint32_t, 64> t {};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i] = static_cast<uint32_t>(
                std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
        }
        return t;
    }();
    return table;
}

struct State {
    std::array<uint32_t, 4> h = { 0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u };

    void block(const uint8_t* p)
    {
        std::array<uint32_t, 16> m {};
        for (size_t i = 0; i < m.size(); ++i) {
            // Words are assembled little-endian whatever the host's byte order: the bytes 61 62 63
            // 80 give 0x80636261.
            m[i] = uint32_t(p[4 * i]) | uint32_t(p[4 * i + 1]) << 8 | uint32_t(p[4 * i + 2]) << 16
                | uint32_t(p[4 * i + 3]) << 24;
        }
        const auto& k = sineTable();
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (unsigned i = 0; i < 64; ++i) {
            const unsigned round = i / 16;
            uint32_t f = 0;
            unsigned g = 0;
            switch (round) {
            case 0:
                f = (b & c) | (~b & d), g = i;
                break;
            case 1:
                f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d, g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d), g = (7 * i) % 16;
                break;
            }
            // Must be computed before the shuffle below overwrites a; b is added last, after its
            // old value has moved to c.
            const uint32_t rotated = std::rotl(a + f + k[i] + m[g], kShifts[round * 4 + i % 4]);
            a = d;
            d = c;
            c = b;
            b += rotated;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
};

} // namespace

std::string md5(std::string_view data)
{
    State state;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    size_t whole = data.size() - data.size() % 64;
    for (size_t off = 0; off < whole; off += 64)
        state.block(bytes + off);

    // Padding: 0x80, zeros up to 56 mod 64, then the bit length little-endian.
    std::array<uint8_t, 128> tail {};
    const size_t rest = data.size() - whole;
    for (size_t i = 0; i < rest; ++i)
        tail[i] = bytes[whole + i];
    tail[rest] = 0x80;
    // The 0x80 byte and the 8 length bytes must both fit: 55 leftover bytes fill one block
    // exactly, while 56 need a second. Empty input still hashes one block.
    const size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = uint64_t(data.size()) * 8;
    for (size_t i = 0; i < 8; ++i)
        tail[tailSize - 8 + i] = uint8_t(bits >> (8 * i));
    for (size_t off = 0; off < tailSize; off += 64)
        state.block(tail.data() + off);

    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint32_t word : state.h) {
        for (int i = 0; i < 4; ++i) {
            const auto byte = uint8_t(word >> (8 * i));
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}
