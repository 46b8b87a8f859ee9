#pragma once
// A decoded picture kept in memory as RGBA pixels (bytes R, G, B, A; straight, not
// premultiplied alpha; top row first, rows packed). Renderers upload it on first use
// and again when its version changes (a render texture draws into its pixels). Sizes
// are real pixel sizes, also in headless runs; one texture pixel is one design point.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sk {

class Texture2D : public Ref {
public:
    // Reads the file at `path` (a full path of FileUtils) and decodes it as PNG or JPEG;
    // null and one log line on failure.
    static RefPtr<Texture2D> createWithFile(const std::string& path);
    // Decodes PNG or JPEG bytes; `path` only names them in the texture and the log.
    static RefPtr<Texture2D> createWithImageData(std::span<const uint8_t> encoded, const std::string& path);
    // `rgba` holds width * height pixels; null when it does not.
    static RefPtr<Texture2D> createWithPixels(int width, int height, std::vector<uint8_t> rgba);
    // w x h transparent black pixels (render textures draw into them); null when w or h is not positive.
    static RefPtr<Texture2D> createEmpty(int w, int h);

    // Use the create functions.
    Texture2D(int width, int height, std::vector<uint8_t> rgba, std::string path);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return { static_cast<float>(width_), static_cast<float>(height_) }; }
    // The full file path, or "" for a texture made from pixels.
    const std::string& getPath() const { return path_; }

    // Unfiltered (nearest) sampling when aliased; filtered (linear) otherwise.
    void setAliasTexParameters() { aliased_ = true; }
    void setAntiAliasTexParameters() { aliased_ = false; }
    bool isAliased() const { return aliased_; }

    // The pixels; their address stays the same for the texture's lifetime.
    const uint8_t* getPixels() const { return pixels_.data(); }
    uint8_t* getPixels() { return pixels_.data(); }
    // Bytes from one row to the next.
    int getPitch() const { return width_ * 4; }
    // Unique over the process; renderers key their uploads by it.
    uint64_t getId() const { return id_; }
    uint32_t getVersion() const { return version_; }
    // Call after writing into the pixels so renderers upload them again.
    void contentChanged() { ++version_; }

private:
    std::vector<uint8_t> pixels_;
    std::string path_;
    uint64_t id_;
    uint32_t version_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool aliased_ = false;
};

} // namespace sk
