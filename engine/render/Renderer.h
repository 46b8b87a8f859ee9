#pragma once
// What nodes draw through. Vertices arrive in frame pixels (origin at the top
// left, y down): a node's transform to the frame already holds the design ->
// frame mapping. Colours are straight (not premultiplied) RGBA; a textured vertex
// multiplies the texel by its colour. Texture coordinates are 0..1 across the
// texture, v down.
//
// Consecutive draws with the same texture (or none) and blend mode are merged
// and sent as one geometry batch.
//
// Clips form a stack: draws reach only the pixels inside every pushed clip.

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sk {

class Node;
class Texture2D;

enum class BlendMode : uint8_t {
    Alpha, // source over destination by the source alpha
    Additive, // source times its alpha added to the destination
    Replace, // source replaces destination, alpha included (factors one, zero)
};

struct Vertex2D {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Uploads of textures unused for this many frames are given back (the texture may be gone).
inline constexpr uint64_t kUploadLifetimeFrames = 600;

struct RenderStats {
    unsigned batches = 0;
    unsigned triangles = 0;
    unsigned uploads = 0; // textures whose pixels were sent to the backend
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The frame's size in pixels.
    virtual Size getOutputSize() const = 0;

    // A frame: begin (statistics start over), clears and draws, end (everything
    // drawn reaches the frame; a window shows it).
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    virtual void clear(Color4B color) = 0;
    // A list of triangles, three vertices each; `texture` may be null for solid colour.
    virtual void drawTriangles(const Texture2D* texture, std::span<const Vertex2D> vertices, BlendMode blend)
        = 0;
    // A quad given by its corners in order around it.
    virtual void drawQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners, BlendMode blend)
        = 0;

    // Writes the frame drawn last as a PNG file; false (one log line) on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Counts since beginFrame.
    virtual const RenderStats& getStats() const = 0;

    // One whole frame: clear to opaque black, then draw the tree under `root`.
    void drawFrame(Node& root, const AffineTransform& rootToFrame);

    // Until the matching popClip, draws reach only the frame pixels whose centres lie in
    // the axis-aligned box around `rect` mapped by `toFrame` (a node's rectangle and its
    // node-to-frame transform, as draws use), and inside the clips pushed before.
    void pushClip(const Rect& rect, const AffineTransform& toFrame);
    // Back to the clip in force before the last push; nothing without one.
    void popClip();
    // The clip in force in frame pixels (whole pixels, possibly empty); null when none.
    const Rect* getClip() const { return clips_.empty() ? nullptr : &clips_.back(); }

protected:
    // The clip in force changed to `clip` (null: none). Backends send what they have
    // batched under the old clip first.
    virtual void applyClip(const Rect* clip) = 0;
    // Forgets every clip; backends call it when a frame begins.
    void dropClips();

private:
    std::vector<Rect> clips_; // each already intersected with the ones below it
};

// A node's colour and opacity as one vertex colour.
constexpr Color4B vertexColor(Color3B color, uint8_t opacity)
{
    return { color.r, color.g, color.b, opacity };
}

// Float colour (0..1 per channel, clamped) as bytes.
constexpr Color4B toColor4B(Color4F c)
{
    const auto byte = [](float v) {
        return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f);
    };
    return { byte(c.r), byte(c.g), byte(c.b), byte(c.a) };
}

// `a` modulated by `b`, channel by channel.
constexpr Color4B modulate(Color4B a, Color4B b)
{
    const auto times = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x * y / 255); };
    return { times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a) };
}

// A vertex at `local` in node space, mapped to the frame by `nodeToFrame`.
inline Vertex2D frameVertex(const AffineTransform& nodeToFrame, Vec2 local, Color4B color, Vec2 uv = {})
{
    return { nodeToFrame.apply(local), color, uv };
}

} // namespace sk
