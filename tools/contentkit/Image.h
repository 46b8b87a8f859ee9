#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace contentkit {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Rect&) const = default;
};

// 8-bit RGBA pixels, rows top to bottom, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int w, int h)
        : width(w)
        , height(h)
        , pixels(static_cast<size_t>(w) * h * 4, 0)
    {
    }
    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Smallest rectangle holding every pixel with non-zero alpha; empty (w = h = 0) when none.
Rect opaqueBounds(const Image& image);

Image crop(const Image& image, Rect r);

// Copies src into dst with its top-left corner at (x, y); no blending.
void blit(Image& dst, const Image& src, int x, int y);

// Three box passes approximate a Gaussian. Rows wrap around when wrapY is set, so a
// vertically tiling picture stays seamless; columns are clamped at the edges.
Image blur(const Image& image, int radiusX, int radiusY, bool wrapY);

} // namespace contentkit
