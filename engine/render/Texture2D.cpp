/*
 * Builds textures from a file, encoded bytes, raw RGBA pixels or just a size, returning null when
 * the input is unusable. File contents go through the decoder, while blank textures share the raw
 * pixels' size check. Each successful route ends in the constructor, which takes over the pixel
 * buffer and draws a new id.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"

#include <atomic>

namespace sk {
namespace {

uint64_t nextTextureId()
{
    // Ids start at 1 because SdlRenderer uses 0 for batches without a texture; the atomic keeps
    // them distinct across threads.
    static std::atomic<uint64_t> counter { 0 };
    return ++counter;
}

} // namespace

RefPtr<Texture2D> Texture2D::createWithFile(const std::string& path)
{
    const auto encoded = FileUtils::shared().getDataFromFile(path);
    if (!encoded) {
        log("Texture2D: cannot read %s", path.c_str());
        return nullptr;
    }
    return createWithImageData(*encoded, path);
}

RefPtr<Texture2D> Texture2D::createEmpty(int w, int h)
{
    if (w <= 0 || h <= 0) return nullptr;
    // The vector zero-fills its bytes, so the texture starts transparent black.
    return createWithPixels(w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4));
}

RefPtr<Texture2D> Texture2D::createWithImageData(std::span<const uint8_t> encoded, const std::string& path)
{
    std::optional<DecodedImage> image = decodeImage(encoded);
    if (!image) {
        log("Texture2D: cannot decode %s", path.c_str());
        return nullptr;
    }
    return makeRef<Texture2D>(image->width, image->height, std::move(image->rgba), path);
}

RefPtr<Texture2D> Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba)
{
    // Rows must be tightly packed: 2 x 3 pixels need exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return nullptr;
    return makeRef<Texture2D>(width, height, std::move(rgba), "");
}

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba, std::string path)
    : pixels_(std::move(rgba))
    , path_(std::move(path))
    , id_(nextTextureId())
    , width_(width)
    , height_(height)
{
}

} // namespace sk
