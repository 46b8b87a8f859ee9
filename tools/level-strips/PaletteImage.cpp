/*
 * Reduces a picture to a small palette in two passes over its pixels. The first sums the colours
 * in coarse buckets, and the means of the fullest buckets become the palette; the second writes a
 * palette index for each pixel, looked up once per bucket. Alpha is ignored throughout, and the
 * palette is opaque.
 */
#include "tools/level-strips/PaletteImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int kBuckets = 4096; // 4 bits per channel
constexpr size_t kColours = 64;

int bucketOf(const uint8_t* p)
{
    // Keeps the top 4 bits of red, green and blue: (0x12, 0xAB, 0xFF) gives 0x1AF, bucket 431.
    return (p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4);
}

struct Bucket {
    uint64_t count = 0, r = 0, g = 0, b = 0;
};

} // namespace

bool savePalettePng(SDL_Surface* rgba, const std::string& path)
{
    const int w = rgba->w, h = rgba->h;
    std::vector<Bucket> buckets(kBuckets);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * 4;
            Bucket& b = buckets[bucketOf(p)];
            ++b.count, b.r += p[0], b.g += p[1], b.b += p[2];
        }
    }
    std::vector<int> order(kBuckets);
    for (int i = 0; i < kBuckets; ++i)
        order[i] = i;
    // The stable sort leaves equally full buckets in index order, so the same picture gives the
    // same palette.
    std::stable_sort(
        order.begin(), order.end(), [&](int a, int b) { return buckets[a].count > buckets[b].count; });
    std::vector<SDL_Color> palette;
    for (int i : order) {
        const Bucket& b = buckets[i];
        // Counts fall along `order`, so the first empty bucket ends the list.
        if (b.count == 0 || palette.size() == kColours) break;
        palette.push_back({ static_cast<uint8_t>(b.r / b.count), static_cast<uint8_t>(b.g / b.count),
            static_cast<uint8_t>(b.b / b.count), 255 });
    }
    // indexOf needs at least one colour, and a picture without pixels gives none.
    if (palette.empty()) palette.push_back({ 0, 0, 0, 255 });
    // Each bucket's nearest palette colour, found once.
    std::vector<int> nearest(kBuckets, -1);
    // The first pixel met in a bucket settles the index for all later pixels of that bucket. On
    // equal distance the earlier palette entry wins, whose bucket is at least as full.
    const auto indexOf = [&](const uint8_t* p) {
        int& found = nearest[bucketOf(p)];
        if (found >= 0) return found;
        long best = -1;
        for (size_t i = 0; i < palette.size(); ++i) {
            const long dr = palette[i].r - p[0], dg = palette[i].g - p[1], db = palette[i].b - p[2];
            const long d = dr * dr + dg * dg + db * db;
            if (best < 0 || d < best) best = d, found = static_cast<int>(i);
        }
        return found;
    };
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    if (!indexed) return false;
    SDL_SetPaletteColors(indexed->format->palette, palette.data(), 0, static_cast<int>(palette.size()));
    for (int y = 0; y < h; ++y) {
        const auto* from = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        auto* to = static_cast<uint8_t*>(indexed->pixels) + y * indexed->pitch;
        for (int x = 0; x < w; ++x)
            to[x] = static_cast<uint8_t>(indexOf(from + x * 4));
    }
    const bool ok = IMG_SavePNG(indexed, path.c_str()) == 0;
    SDL_FreeSurface(indexed);
    return ok;
}
