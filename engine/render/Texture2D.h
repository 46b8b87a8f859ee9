#pragma once
// A decoded picture kept in memory as an RGBA surface (bytes R, G, B, A; straight,
// not premultiplied alpha). Renderers upload it on first use and again when its
// version changes (a render texture draws into its surface). Sizes are real pixel
// sizes, also in headless runs; one texture pixel is one design point.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace sk {

class Texture2D : public Ref {
public:
    // Decodes a PNG or JPEG file at `path` (a resolved path); null and one log line on failure.
    static RefPtr<Texture2D> createWithFile(const std::string& path);
    // w x h transparent black pixels (render textures draw into them); null when w or h is not positive.
    static RefPtr<Texture2D> createEmpty(int w, int h);
    // Shares `surface` (RGBA32), which stays alive while the texture holds it.
    static RefPtr<Texture2D> createWithSurface(SDL_Surface* surface);

    // Takes over `surface`; use the create functions.
    Texture2D(SDL_Surface* surface, std::string path);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return { static_cast<float>(width_), static_cast<float>(height_) }; }
    // The resolved file path, or "" for a texture made from a surface.
    const std::string& getPath() const { return path_; }

    // Unfiltered (nearest) sampling when aliased; filtered (linear) otherwise.
    void setAliasTexParameters() { aliased_ = true; }
    void setAntiAliasTexParameters() { aliased_ = false; }
    bool isAliased() const { return aliased_; }

    SDL_Surface* getSurface() const { return surface_; }
    // The decoded pixels (RGBA, top row first) and the bytes from one row to the next.
    const uint8_t* getPixels() const;
    uint8_t* getPixels();
    int getPitch() const;
    // Unique over the process; renderers key their uploads by it.
    uint64_t getId() const { return id_; }
    uint32_t getVersion() const { return version_; }
    // Call after writing into the surface so renderers upload it again.
    void contentChanged() { ++version_; }

private:
    SDL_Surface* surface_;
    std::string path_;
    uint64_t id_;
    uint32_t version_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool aliased_ = false;
};

} // namespace sk
