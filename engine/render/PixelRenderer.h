#pragma once
// The Renderer without any display library: rasterises triangles straight into RGBA pixels
// in memory (its own frame, or a texture's pixels). Render textures draw through it, and the
// phone build draws whole frames through it when it has no GL renderer.
//
// A pixel is covered when its centre lies inside a triangle (edges shared by two triangles
// belong to one of them); colours and texture coordinates interpolate across the triangle;
// aliased textures sample the nearest texel, others blend the four nearest.

#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace sk {

class PixelRenderer : public Renderer {
public:
    // A frame of `pixels`, cleared to transparent black.
    explicit PixelRenderer(Size pixels);
    // Draws into `texture`'s own pixels (a render texture); the texture must outlive the
    // renderer, and whoever drew marks it changed.
    explicit PixelRenderer(Texture2D& texture);

    bool isReady() const { return width_ > 0 && height_ > 0; }
    Size getOutputSize() const override;
    void beginFrame() override;
    void endFrame() override;
    void clear(Color4B color) override;
    void drawTriangles(
        const Texture2D* texture, std::span<const Vertex2D> vertices, BlendMode blend) override;
    void drawQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners, BlendMode blend) override;
    bool saveScreenshot(const std::string& path) override;
    const RenderStats& getStats() const override { return stats_; }

    // The frame pixel at column x, row y (top row 0); transparent black outside.
    Color4B pixelAt(int x, int y) const;
    // The frame: rows of width * 4 bytes, top row first.
    const uint8_t* pixels() const { return target_; }

protected:
    void applyClip(const Rect* clip) override;

private:
    void countBatch(const Texture2D* texture, BlendMode blend);
    void fillTriangle(
        const Texture2D* texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, BlendMode blend);

    std::vector<uint8_t> ownPixels_;
    uint8_t* target_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // The clip in whole pixels: columns [clipLeft_, clipRight_), rows [clipTop_, clipBottom_).
    int clipLeft_ = 0;
    int clipTop_ = 0;
    int clipRight_ = 0;
    int clipBottom_ = 0;
    RenderStats stats_;
    uint64_t batchTexture_ = UINT64_MAX;
    BlendMode batchBlend_ = BlendMode::Alpha;
};

} // namespace sk
