/*
 * Rasterises triangles on the CPU, straight into an RGBA buffer that is either its own or a
 * texture's. Each triangle is brought to one winding, pixel centres are tested against its three
 * edges, and the interpolated colour, multiplied by the sampled texel if there is a texture, is
 * blended in. Drawing takes effect at once, so nothing waits to be flushed and the batch count is
 * only a statistic. The clip is held as whole-pixel bounds within the frame, which also keeps the
 * writes inside the buffer.
 */
#include "engine/render/PixelRenderer.h"

#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

// Floats, so that fractions survive interpolation and blending until toByte() rounds them.
struct Rgba {
    float r, g, b, a; // 0..255
};

// Coordinates past the border repeat the edge texel, which lets sample() ask for neighbours
// without checks. The texture must have at least one pixel.
Rgba texel(const Texture2D& t, int x, int y)
{
    x = std::clamp(x, 0, t.getPixelsWide() - 1);
    y = std::clamp(y, 0, t.getPixelsHigh() - 1);
    const uint8_t* p = t.getPixels() + size_t(y) * t.getPitch() + size_t(x) * 4;
    return { float(p[0]), float(p[1]), float(p[2]), float(p[3]) };
}

Rgba sample(const Texture2D& t, float u, float v)
{
    const float x = u * float(t.getPixelsWide());
    const float y = v * float(t.getPixelsHigh());
    if (t.isAliased()) return texel(t, int(std::floor(x)), int(std::floor(y)));
    // Texel centres lie at half coordinates. On a texture 4 wide, u 0.375 gives x 1.5 and fx 1.0,
    // texel 1 alone; u 0.5 gives fx 1.5, an even mix of texels 1 and 2.
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const float wx = fx - float(x0);
    const float wy = fy - float(y0);
    const Rgba p00 = texel(t, x0, y0), p10 = texel(t, x0 + 1, y0);
    const Rgba p01 = texel(t, x0, y0 + 1), p11 = texel(t, x0 + 1, y0 + 1);
    const auto mix = [&](float c00, float c10, float c01, float c11) {
        return (c00 * (1 - wx) + c10 * wx) * (1 - wy) + (c01 * (1 - wx) + c11 * wx) * wy;
    };
    return { mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
        mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a) };
}

uint8_t toByte(float v)
{
    // Clamped before the half is added, so 255 becomes 255.5 and truncates to 255 without
    // wrapping; 127.5 rounds up to 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

void blendInto(uint8_t* dst, const Rgba& src, BlendMode blend)
{
    const float sa = src.a / 255.0f;
    switch (blend) {
    case BlendMode::Replace:
        dst[0] = toByte(src.r), dst[1] = toByte(src.g), dst[2] = toByte(src.b), dst[3] = toByte(src.a);
        return;
    case BlendMode::Additive:
        // The target's alpha byte is left alone; sums above 255 are clamped by toByte().
        dst[0] = toByte(dst[0] + src.r * sa), dst[1] = toByte(dst[1] + src.g * sa),
        dst[2] = toByte(dst[2] + src.b * sa);
        return;
    case BlendMode::Alpha:
        // Red 200 at alpha 128 over an opaque 100: 200 * 0.502 + 100 * 0.498 is about 150, and
        // alpha becomes 128 + 127 = 255.
        dst[0] = toByte(src.r * sa + dst[0] * (1 - sa)), dst[1] = toByte(src.g * sa + dst[1] * (1 - sa)),
        dst[2] = toByte(src.b * sa + dst[2] * (1 - sa)), dst[3] = toByte(src.a + dst[3] * (1 - sa));
        return;
    }
}

// Twice the signed area of (a, b, p): which side of edge a->b the point p lies on.
float edge(Vec2 a, Vec2 b, Vec2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Pixels on an edge belong to the triangle only for its top or left edges, so two triangles
// sharing an edge cover each pixel of it once (y runs down the frame).
bool ownsEdge(Vec2 a, Vec2 b)
{
    // With one winding, two triangles on either side of a shared edge walk it in opposite
    // directions, and exactly one of the two directions passes this test.
    return (a.y == b.y && b.x < a.x) || b.y > a.y;
}

} // namespace

// A negative size is taken as 0, which gives an empty frame.
PixelRenderer::PixelRenderer(Size pixels)
    : width_(std::max(0, int(pixels.width)))
    , height_(std::max(0, int(pixels.height)))
{
    ownPixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    target_ = ownPixels_.data();
    applyClip(nullptr);
}

// Draws straight into the texture's pixels. Rows are addressed as width_ * 4 bytes apart, so the
// texture's rows must be packed.
PixelRenderer::PixelRenderer(Texture2D& texture)
    : target_(texture.getPixels())
    , width_(texture.getPixelsWide())
    , height_(texture.getPixelsHigh())
{
    applyClip(nullptr);
}

Size PixelRenderer::getOutputSize() const
{
    return { float(width_), float(height_) };
}

void PixelRenderer::beginFrame()
{
    stats_ = {};
    // A value meant to match no texture id, so that the first draw of the frame counts as a new
    // batch.
    batchTexture_ = UINT64_MAX;
    dropClips();
}

void PixelRenderer::endFrame()
{
}

void PixelRenderer::applyClip(const Rect* clip)
{
    clipLeft_ = clip ? std::clamp(int(clip->getMinX()), 0, width_) : 0;
    clipTop_ = clip ? std::clamp(int(clip->getMinY()), 0, height_) : 0;
    // The right bound is clamped from clipLeft_ up, so the left one must be set first. In a frame
    // 100 wide, a clip from 120 to 150 gives left 100 and right 100, an empty range.
    clipRight_ = clip ? std::clamp(int(clip->getMaxX()), clipLeft_, width_) : width_;
    clipBottom_ = clip ? std::clamp(int(clip->getMaxY()), clipTop_, height_) : height_;
}

void PixelRenderer::clear(Color4B color)
{
    for (int y = clipTop_; y < clipBottom_; ++y) {
        for (int x = clipLeft_; x < clipRight_; ++x) {
            uint8_t* p = target_ + (size_t(y) * width_ + x) * 4;
            p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
        }
    }
}

void PixelRenderer::countBatch(const Texture2D* texture, BlendMode blend)
{
    const uint64_t id = texture ? texture->getId() : 0;
    if (id == batchTexture_ && blend == batchBlend_) return;
    batchTexture_ = id;
    batchBlend_ = blend;
    ++stats_.batches;
}

void PixelRenderer::drawTriangles(
    const Texture2D* texture, std::span<const Vertex2D> vertices, BlendMode blend)
{
    if (vertices.size() < 3) return;
    countBatch(texture, blend);
    // One or two leftover vertices at the end are ignored.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        fillTriangle(texture, vertices[i], vertices[i + 1], vertices[i + 2], blend);
}

void PixelRenderer::drawQuad(
    const Texture2D* texture, const std::array<Vertex2D, 4>& corners, BlendMode blend)
{
    countBatch(texture, blend);
    fillTriangle(texture, corners[0], corners[1], corners[2], blend);
    fillTriangle(texture, corners[0], corners[2], corners[3], blend);
}

void PixelRenderer::fillTriangle(
    const Texture2D* texture, const Vertex2D& a, const Vertex2D& b0, const Vertex2D& c0, BlendMode blend)
{
    ++stats_.triangles;
    float area = edge(a.position, b0.position, c0.position);
    if (!(std::fabs(area) > 0)) return; // degenerate or NaN
    // One winding for every triangle, so "inside" is one sign.
    const bool flip = area < 0;
    // Swapping two corners reverses the winding; whole vertices are swapped, so colours and
    // texture coordinates go with their positions.
    const Vertex2D& b = flip ? c0 : b0;
    const Vertex2D& c = flip ? b0 : c0;
    area = std::fabs(area);
    const Vec2 pa = a.position, pb = b.position, pc = c.position;
    // The box reaches a little past the triangle and is cut to the clip; the edge tests below
    // decide which of its pixels are filled.
    const int left = std::max(clipLeft_, int(std::floor(std::min({ pa.x, pb.x, pc.x }) - 0.5f)));
    const int right = std::min(clipRight_, int(std::ceil(std::max({ pa.x, pb.x, pc.x }) + 0.5f)));
    const int top = std::max(clipTop_, int(std::floor(std::min({ pa.y, pb.y, pc.y }) - 0.5f)));
    const int bottom = std::min(clipBottom_, int(std::ceil(std::max({ pa.y, pb.y, pc.y }) + 0.5f)));
    const bool ownBC = ownsEdge(pb, pc), ownCA = ownsEdge(pc, pa), ownAB = ownsEdge(pa, pb);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 p { float(x) + 0.5f, float(y) + 0.5f };
            // Each value is twice the area opposite one corner, and the three add up to `area`.
            // For (0,0), (4,0), (0,4) and the centre (1.5, 0.5) they are 8, 6 and 2 of 16, so the
            // corners weigh 0.5, 0.375 and 0.125.
            const float wa = edge(pb, pc, p);
            const float wb = edge(pc, pa, p);
            const float wc = edge(pa, pb, p);
            if (wa < 0 || wb < 0 || wc < 0) continue;
            // A centre exactly on an edge counts only if this triangle owns that edge; otherwise
            // blended neighbours would both paint it and leave a visible seam.
            if ((wa == 0 && !ownBC) || (wb == 0 && !ownCA) || (wc == 0 && !ownAB)) continue;
            const float la = wa / area, lb = wb / area, lc = wc / area;
            const auto mix = [&](float va, float vb, float vc) { return va * la + vb * lb + vc * lc; };
            Rgba colour { mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a) };
            if (texture) {
                const Rgba t = sample(*texture, mix(a.texCoord.x, b.texCoord.x, c.texCoord.x),
                    mix(a.texCoord.y, b.texCoord.y, c.texCoord.y));
                // Dividing by 255 keeps the product in 0..255: a white vertex colour leaves the
                // texel as it is.
                colour = { t.r * colour.r / 255, t.g * colour.g / 255, t.b * colour.b / 255,
                    t.a * colour.a / 255 };
            }
            blendInto(target_ + (size_t(y) * width_ + x) * 4, colour, blend);
        }
    }
}

Color4B PixelRenderer::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return { 0, 0, 0, 0 };
    const uint8_t* p = target_ + (size_t(y) * width_ + x) * 4;
    return { p[0], p[1], p[2], p[3] };
}

bool PixelRenderer::saveScreenshot(const std::string& path)
{
    return writePng(path, width_, height_, target_, width_ * 4);
}

} // namespace sk
