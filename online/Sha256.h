#pragma once
// SHA-256 (FIPS 180-4), for checking the level pack's files against its manifest.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
public:
    Sha256();
    void update(const void* data, size_t size);
    void update(std::string_view bytes) { update(bytes.data(), bytes.size()); }
    // The digest of everything given so far; the object is spent afterwards.
    std::array<uint8_t, 32> finish();
    // The digest as 64 lowercase hex digits.
    std::string finishHex();

private:
    void compress(const uint8_t* block);

    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> buffer_ {};
    size_t buffered_ = 0;
    uint64_t totalBytes_ = 0;
};

// The lowercase hex digest of `bytes`.
std::string sha256Hex(std::string_view bytes);
