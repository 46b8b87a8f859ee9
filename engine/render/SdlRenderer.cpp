#include "engine/render/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

SDL_BlendMode sdlBlend(BlendMode blend)
{
    switch (blend) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Replace:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// SDL's software renderer draws a textured quad whose corners form an upright
// rectangle as a rectangle copy, taking the source from two opposite corners'
// coordinates. That loses a texture turned by 90 degrees (a sprite rotated a
// quarter turn, a rotated sheet frame); such quads are sent as a fan instead.
Vertex2D centreOf(const std::array<Vertex2D, 4>& corners)
{
    Vertex2D c { {}, corners[0].color, {} };
    for (const Vertex2D& v : corners) {
        c.position += v.position * 0.25f;
        c.texCoord += v.texCoord * 0.25f;
    }
    return c;
}

bool turnsTexture(const std::array<Vertex2D, 4>& corners)
{
    const Vec2 edge = corners[1].position - corners[0].position;
    const Vec2 uv = corners[1].texCoord - corners[0].texCoord;
    return (std::abs(edge.x) > std::abs(edge.y)) != (std::abs(uv.x) > std::abs(uv.y));
}

// SDL 2.26's software triangle filler multiplies a triangle's doubled pixel area by
// texel coordinates in 32 bits; large quads showing texels far into a big sheet
// overflow and read outside the texture. Such quads are drawn as a grid of smaller
// ones, each kept well under that product.
constexpr double kSafeAreaTimesTexel = 1 << 28;

int gridSideFor(const std::array<Vertex2D, 4>& corners, const Texture2D& texture)
{
    const Vec2 a = corners[1].position - corners[0].position;
    const Vec2 b = corners[3].position - corners[0].position;
    const double area = std::abs(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x);
    double texel = 0;
    for (const Vertex2D& v : corners)
        texel = std::max({ texel, std::abs(double(v.texCoord.x)) * texture.getPixelsWide(),
            std::abs(double(v.texCoord.y)) * texture.getPixelsHigh() });
    const double load = 2 * area * (texel + 1) / kSafeAreaTimesTexel;
    return load <= 1 ? 1 : static_cast<int>(std::ceil(std::sqrt(load)));
}

uint8_t mix(uint8_t a, uint8_t b, float t)
{
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

Vertex2D mix(const Vertex2D& a, const Vertex2D& b, float t)
{
    return { a.position + (b.position - a.position) * t,
        { mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
            mix(a.color.a, b.color.a, t) },
        a.texCoord + (b.texCoord - a.texCoord) * t };
}

// The point at (s, t) of the quad, s along corners 0 -> 1 and t along 0 -> 3.
Vertex2D pointOf(const std::array<Vertex2D, 4>& c, float s, float t)
{
    return mix(mix(c[0], c[1], s), mix(c[3], c[2], s), t);
}

// Edges along the frame's axes (either way round), as a rectangle copy needs.
bool isUpright(const std::array<Vertex2D, 4>& c)
{
    constexpr float kSame = 0.01f;
    const auto near = [](float a, float b) { return std::abs(a - b) < kSame; };
    const auto p = [&c](int i) { return c[static_cast<size_t>(i)].position; };
    return (near(p(0).y, p(1).y) && near(p(1).x, p(2).x) && near(p(2).y, p(3).y) && near(p(3).x, p(0).x))
        || (near(p(0).x, p(1).x) && near(p(1).y, p(2).y) && near(p(2).x, p(3).x) && near(p(3).y, p(0).y));
}

// The software renderer copies an upright quad into whole pixels, cutting its position and
// its size down separately, so quads meeting between two pixels leave a row or column of
// neither. With every corner on a whole pixel neighbouring quads meet exactly.
std::array<Vertex2D, 4> onWholePixels(std::array<Vertex2D, 4> cell)
{
    for (Vertex2D& v : cell)
        v.position = { std::round(v.position.x), std::round(v.position.y) };
    return cell;
}

} // namespace

SdlRenderer::~SdlRenderer()
{
    releaseRenderer();
}

void SdlRenderer::releaseRenderer()
{
    for (auto& [id, upload] : uploads_) {
        if (upload.texture) SDL_DestroyTexture(upload.texture);
    }
    uploads_.clear();
    vertices_.clear();
    indices_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlRenderer::attach(SDL_Renderer* renderer, Size frameSize)
{
    renderer_ = renderer;
    frameSize_ = frameSize;
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void SdlRenderer::beginFrame()
{
    stats_ = {};
    ++frame_;
    // A frame starts unclipped, whatever an unbalanced frame before it left behind.
    dropClips();
}

void SdlRenderer::endFrame()
{
    flush();
    if (frame_ % kUploadLifetimeFrames == 0) dropStaleUploads();
}

void SdlRenderer::clear(Color4B color)
{
    if (!renderer_) return;
    flush();
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex2D> vertices, BlendMode blend)
{
    if (!renderer_ || clippedAway_ || vertices.size() < 3) return;
    prepareBatch(texture, blend);
    if (texture && !batchTexture_) return;
    const int base = static_cast<int>(vertices_.size());
    const size_t count = vertices.size() - vertices.size() % 3;
    for (size_t i = 0; i < count; ++i) {
        appendVertex(vertices[i]);
        indices_.push_back(base + static_cast<int>(i));
    }
}

void SdlRenderer::drawQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners, BlendMode blend)
{
    if (!renderer_ || clippedAway_) return;
    prepareBatch(texture, blend);
    if (texture && !batchTexture_) return;
    const int side = texture && software_ ? gridSideFor(corners, *texture) : 1;
    // Only the software rasteriser copies upright quads into whole pixels; there quads that
    // meet (cells of one picture, the pieces of a nine-slice frame) must meet on whole pixels.
    const bool upright = software_ && isUpright(corners);
    if (side == 1) {
        appendQuad(texture, upright ? onWholePixels(corners) : corners);
        return;
    }
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            const float s0 = float(col) / side, s1 = float(col + 1) / side;
            const float t0 = float(row) / side, t1 = float(row + 1) / side;
            const std::array<Vertex2D, 4> cell { pointOf(corners, s0, t0), pointOf(corners, s1, t0),
                pointOf(corners, s1, t1), pointOf(corners, s0, t1) };
            appendQuad(texture, upright ? onWholePixels(cell) : cell);
        }
    }
}

void SdlRenderer::appendQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners)
{
    const int base = static_cast<int>(vertices_.size());
    for (const Vertex2D& v : corners)
        appendVertex(v);
    if (texture && software_ && turnsTexture(corners)) {
        appendVertex(centreOf(corners));
        for (int i : { 4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0 })
            indices_.push_back(base + i);
        return;
    }
    // Split along the diagonal from corner 1 to corner 3: the software renderer then
    // copies an upright quad texel for texel (scaled with the texture's filter); split
    // along the other diagonal it samples one texel short across the quad.
    for (int i : { 0, 1, 3, 1, 2, 3 })
        indices_.push_back(base + i);
}

void SdlRenderer::prepareBatch(const Texture2D* texture, BlendMode blend)
{
    const uint64_t id = texture ? texture->getId() : 0;
    if (!indices_.empty() && id == batchTextureId_ && blend == batchBlend_) return;
    flush();
    batchTextureId_ = id;
    batchBlend_ = blend;
    batchTexture_ = texture ? uploadOf(*texture) : nullptr;
}

SDL_Texture* SdlRenderer::uploadOf(const Texture2D& texture)
{
    const auto [it, added] = uploads_.try_emplace(texture.getId());
    Upload& upload = it->second;
    upload.lastUsedFrame = frame_;
    if (added) {
        const int w = texture.getPixelsWide();
        const int h = texture.getPixelsHigh();
        upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        // A failed upload stays recorded (without a texture) so it is not retried every draw.
        if (!upload.texture) {
            log("Renderer: cannot upload a %dx%d texture: %s", w, h, SDL_GetError());
            return nullptr;
        }
        upload.version = texture.getVersion() + 1; // forces the first copy below
        upload.aliased = !texture.isAliased();
    }
    if (!upload.texture) return nullptr;
    if (upload.version != texture.getVersion()) {
        SDL_UpdateTexture(upload.texture, nullptr, texture.getPixels(), texture.getPitch());
        upload.version = texture.getVersion();
        ++stats_.uploads;
    }
    if (upload.aliased != texture.isAliased()) {
        SDL_SetTextureScaleMode(
            upload.texture, texture.isAliased() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        upload.aliased = texture.isAliased();
    }
    return upload.texture;
}

void SdlRenderer::appendVertex(const Vertex2D& v)
{
    vertices_.push_back({ { v.position.x, v.position.y }, { v.color.r, v.color.g, v.color.b, v.color.a },
        { v.texCoord.x, v.texCoord.y } });
}

void SdlRenderer::flush()
{
    if (indices_.empty()) return;
    const SDL_BlendMode mode = sdlBlend(batchBlend_);
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
        indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.batches;
    stats_.triangles += static_cast<unsigned>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::applyClip(const Rect* clip)
{
    // What is batched was drawn under the old clip.
    flush();
    clippedAway_ = clip && (clip->size.width <= 0 || clip->size.height <= 0);
    if (!renderer_ || clippedAway_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels { static_cast<int>(clip->origin.x), static_cast<int>(clip->origin.y),
        static_cast<int>(clip->size.width), static_cast<int>(clip->size.height) };
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void SdlRenderer::dropStaleUploads()
{
    std::erase_if(uploads_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsedFrame < kUploadLifetimeFrames) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

bool SdlRenderer::saveScreenshot(const std::string& path)
{
    if (!renderer_) return false;
    flush();
    const int w = static_cast<int>(frameSize_.width);
    const int h = static_cast<int>(frameSize_.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot
        && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0
        && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) log("Renderer: cannot write screenshot %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace sk
