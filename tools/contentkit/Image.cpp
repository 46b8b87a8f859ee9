/*
 * Pixel operations on RGBA images: finding the visible area, copying rectangles between images,
 * and blurring. The copies work row by row and check no bounds, so callers must pass rectangles
 * that lie inside the images. The blur runs one-dimensional box passes back and forth between two
 * buffers.
 */
#include "tools/contentkit/Image.h"

#include <algorithm>

namespace contentkit {

Rect opaqueBounds(const Image& image)
{
    // Starts inside out, so the first visible pixel sets all four edges and right stays -1 when
    // there is none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return { left, top, right - left + 1, bottom - top + 1 };
}

Image crop(const Image& image, Rect r)
{
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        std::copy_n(image.at(r.x, r.y + y), static_cast<size_t>(r.w) * 4, out.at(0, y));
    return out;
}

void blit(Image& dst, const Image& src, int x, int y)
{
    for (int row = 0; row < src.height; ++row)
        std::copy_n(src.at(0, row), static_cast<size_t>(src.width) * 4, dst.at(x, y + row));
}

namespace {

// One box pass along a line of n samples spaced `stride` bytes apart, per channel.
void boxLine(const uint8_t* in, uint8_t* out, int n, size_t stride, int radius, bool wrap)
{
    const int window = 2 * radius + 1;
    // The remainder of a negative number is negative in C++, hence the second step: for n = 4,
    // index -1 becomes 3.
    auto index = [&](int i) {
        if (wrap) return ((i % n) + n) % n;
        return std::clamp(i, 0, n - 1);
    };
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += in[index(i) * stride + c];
        for (int i = 0; i < n; ++i) {
            // Half the window is added to round to nearest: with radius 1, a sum of 60 gives (60 +
            // 1) / 3 = 20.
            out[i * stride + c] = static_cast<uint8_t>((sum + window / 2) / window);
            // Slides the window by one sample instead of summing it again. It still reads samples
            // behind i, so in and out must be different buffers.
            sum += in[index(i + radius + 1) * stride + c] - in[index(i - radius) * stride + c];
        }
    }
}

} // namespace

Image blur(const Image& image, int radiusX, int radiusY, bool wrapY)
{
    Image a = image;
    Image b = image;
    for (int pass = 0; pass < 3; ++pass) {
        if (radiusX > 0) {
            for (int y = 0; y < a.height; ++y)
                boxLine(a.at(0, y), b.at(0, y), a.width, 4, radiusX, false);
            // After each swap a holds the newest result, which the next pass reads.
            std::swap(a, b);
        }
        if (radiusY > 0) {
            const size_t stride = static_cast<size_t>(a.width) * 4;
            for (int x = 0; x < a.width; ++x)
                boxLine(a.at(x, 0), b.at(x, 0), a.height, stride, radiusY, wrapY);
            std::swap(a, b);
        }
    }
    return a;
}

} // namespace contentkit
