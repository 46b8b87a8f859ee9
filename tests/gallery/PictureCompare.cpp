/*
 * Converts, halves, loads and saves pictures, and measures how far two of them differ. halved and
 * loadSurface both pass through rgba, so what they return has the four-byte R, G, B, A layout that
 * pixel addresses. comparePictures converts nothing and reads both arguments through pixel, so
 * they must be non-null and already RGBA32.
 */
#include "tests/gallery/PictureCompare.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

SurfacePtr rgba(SDL_Surface* s)
{
    // Null passes through, so a failed IMG_Load comes out of loadSurface as null. The conversion
    // makes a new surface; the caller still owns `s`.
    return SurfacePtr(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

uint8_t* pixel(SDL_Surface* s, int x, int y)
{
    // Rows are stepped by pitch because SDL may pad them beyond w * 4 bytes.
    return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

} // namespace

SurfacePtr halved(SDL_Surface* frame)
{
    const SurfacePtr source = rgba(frame);
    if (!source) return nullptr;
    // An odd last column or row is dropped: a width of 641 gives 320, and 2 * x + 1 then reaches
    // 639 at most.
    const int w = source->w / 2, h = source->h / 2;
    SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* to = pixel(half.get(), x, y);
            for (int c = 0; c < 4; ++c) {
                const int sum = pixel(source.get(), 2 * x, 2 * y)[c]
                    + pixel(source.get(), 2 * x + 1, 2 * y)[c] + pixel(source.get(), 2 * x, 2 * y + 1)[c]
                    + pixel(source.get(), 2 * x + 1, 2 * y + 1)[c];
                // Adding 2 rounds to nearest: a sum of 11 gives 3, where 11 / 4 would give 2.
                to[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
            to[3] = 255; // the frame is opaque; JPEG keeps no alpha
        }
    return half;
}

SurfacePtr loadSurface(const std::string& path)
{
    const SurfacePtr loaded(IMG_Load(path.c_str()));
    return rgba(loaded.get());
}

bool saveReference(SDL_Surface* picture, const std::string& path, int jpegQuality)
{
    return IMG_SaveJPG(picture, path.c_str(), jpegQuality) == 0;
}

Comparison comparePictures(SDL_Surface* reference, SDL_Surface* actual)
{
    Comparison result;
    result.sameSize = reference->w == actual->w && reference->h == actual->h;
    // differingShare keeps its default of 1 here and difference stays null.
    if (!result.sameSize) return result;
    result.difference.reset(
        SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 32, SDL_PIXELFORMAT_RGBA32));
    long differing = 0;
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            const uint8_t* a = pixel(actual, x, y);
            const uint8_t* r = pixel(reference, x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(a[c] - r[c]));
            uint8_t* d = pixel(result.difference.get(), x, y);
            // The bound itself still matches: a channel distance of 48 passes, 49 counts.
            if (worst > kChannelTolerance) {
                ++differing;
                d[0] = 255, d[1] = 0, d[2] = 0;
            } else {
                d[0] = a[0] / 3, d[1] = a[1] / 3, d[2] = a[2] / 3;
            }
            d[3] = 255;
        }
    result.differingShare = static_cast<double>(differing) / (static_cast<double>(actual->w) * actual->h);
    return result;
}
