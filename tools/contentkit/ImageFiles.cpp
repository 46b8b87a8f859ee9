/*
 * Reads and writes image files through the stb libraries and text through a stream, reporting
 * failure by an empty optional or false. PNG output is compressed by zlib, which is hooked into
 * stb's writer by a macro.
 */
#include "tools/contentkit/ImageFiles.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <zlib.h>

namespace {

// stb's own deflate is weaker than zlib's; the result must come from malloc (stb frees it).
unsigned char* zlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/)
{
    // compressBound gives the worst-case size, so the buffer can't be too small; compress2 then
    // lowers size to the bytes really written.
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out || compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_COMPRESSION) != Z_OK) {
        // Freeing null is harmless, so one branch serves both failures. The null result makes
        // stb's PNG writer fail too.
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}

} // namespace

// These macros must come before the stb headers, which read them while their implementation is
// compiled here.
#define STBIW_ZLIB_COMPRESS zlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace contentkit {

std::optional<Image> readPng(const std::string& path)
{
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return std::nullopt;
    // Four channels were requested from stb, so its buffer holds w * h * 4 bytes, exactly the size
    // of pixels.
    Image image(w, h);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

bool writePng(const std::string& path, const Image& image)
{
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)
        != 0;
}

bool writeJpeg(const std::string& path, const Image& image, int quality)
{
    return stbi_write_jpg(path.c_str(), image.width, image.height, 4, image.pixels.data(), quality) != 0;
}

bool writeText(const std::string& path, const std::string& text)
{
    // Binary mode keeps line ends as given on every platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace contentkit
