#pragma once
// PNG and JPEG bytes to RGBA pixels, with no display library involved (stb_image).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sk {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // top row first, 4 bytes a pixel, straight alpha
};

// nullopt when the bytes are not a picture stb_image reads, or it is empty.
std::optional<DecodedImage> decodeImage(std::span<const uint8_t> encoded);

} // namespace sk
