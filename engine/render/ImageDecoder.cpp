/*
 * Decodes an encoded picture through stb_image and copies the result into a vector, so stb's
 * buffer is freed before returning.
 */
#include "engine/render/ImageDecoder.h"

#include <stb_image.h>

#include <climits>

namespace sk {

std::optional<DecodedImage> decodeImage(std::span<const uint8_t> encoded)
{
    // stb_image takes the length as an int, so larger inputs are refused before the cast.
    if (encoded.empty() || encoded.size() > INT_MAX) return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(
        encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    DecodedImage image { width, height, {} };
    image.rgba.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    if (image.rgba.empty()) return std::nullopt;
    return image;
}

} // namespace sk
