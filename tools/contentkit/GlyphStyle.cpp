/*
 * Draws a glyph from its 8-bit coverage by growing the shape for the outline, then stacking
 * shadow, outline and fill on each pixel from back to front. Blending runs on floats from 0 to 1
 * and is rounded to bytes once, at the end, so the layers don't add up rounding errors.
 */
#include "tools/contentkit/GlyphStyle.h"

#include <algorithm>
#include <cmath>

namespace contentkit {

namespace {

struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

// Source-over in straight (non-premultiplied) colour.
Pixel over(const Pixel& top, const Pixel& below)
{
    const float a = top.a + below.a * (1 - top.a);
    // With both layers fully transparent the division below would be by zero; the default pixel is
    // transparent black.
    if (a <= 0) return {};
    auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return { mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a };
}

Pixel tinted(const Rgba& c, float coverage)
{
    return { c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f * coverage };
}

Rgba lerp(const Rgba& a, const Rgba& b, float t)
{
    auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return { mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a) };
}

} // namespace

Coverage dilate(const Coverage& coverage, int radius)
{
    Coverage out { coverage.width + 2 * radius, coverage.height + 2 * radius, {} };
    out.values.assign(static_cast<size_t>(out.width) * out.height, 0);
    // Weights reach zero at distance radius + 1, so a wider search would find nothing more.
    const int reach = radius + 1;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // For radius 2 the weight is 1 up to distance 2, 0.5 at distance 2.5 and 0
                    // from 3 on, which gives the soft rim. Radius 0 leaves just the centre sample,
                    // so the coverage comes back unchanged.
                    const float weight
                        = std::clamp(radius + 1.f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
                    if (weight > 0)
                        best = std::max(best, coverage.at(x - radius + dx, y - radius + dy) * weight);
                }
            }
            out.values[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(std::lround(best));
        }
    }
    return out;
}

Image styleGlyph(const Coverage& coverage, const GlyphStyle& style, int gradientTop, int gradientBottom)
{
    const int m = style.outlineWidth;
    const Coverage body = dilate(coverage, m);
    Image out(body.width + style.shadowX, body.height + style.shadowY);
    const bool hasShadow = (style.shadowX > 0 || style.shadowY > 0) && style.shadow.a > 0;
    // At least 1, so equal gradient rows don't divide by zero.
    const float span = static_cast<float>(std::max(1, gradientBottom - gradientTop));
    for (int y = 0; y < out.height; ++y) {
        // Output row y is coverage row y - m. With m = 2, gradientTop 0 and gradientBottom 10, row
        // 7 gives t = 0.5; rows outside the gradient keep its end colours.
        const float t = std::clamp((y - m - gradientTop) / span, 0.f, 1.f);
        const Rgba fill = lerp(style.fillTop, style.fillBottom, t);
        for (int x = 0; x < out.width; ++x) {
            Pixel p;
            // The shadow is cast by the grown body, so it includes the outline.
            if (hasShadow) p = tinted(style.shadow, body.at(x - style.shadowX, y - style.shadowY) / 255.f);
            if (m > 0) p = over(tinted(style.outline, body.at(x, y) / 255.f), p);
            p = over(tinted(fill, coverage.at(x - m, y - m) / 255.f), p);
            uint8_t* px = out.at(x, y);
            px[0] = static_cast<uint8_t>(std::lround(p.r * 255));
            px[1] = static_cast<uint8_t>(std::lround(p.g * 255));
            px[2] = static_cast<uint8_t>(std::lround(p.b * 255));
            px[3] = static_cast<uint8_t>(std::lround(p.a * 255));
        }
    }
    return out;
}

} // namespace contentkit
