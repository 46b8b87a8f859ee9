#pragma once
// The Renderer on OpenGL ES 2.0 (GLSL ES 1.00, no extensions): the phone's renderer, the
// desktop window's and headless --renderer gl. Draws are batched into one streamed vertex
// buffer; a batch ends when the texture, the blend mode or the clip changes (the clip is a
// scissor box). Textures are uploaded from the pixels Texture2D keeps, so a lost context
// costs nothing but the uploads: restoreGraphics() makes every GL object again.
//
// Everything here needs the GL context current on the calling thread.

#include "engine/render/GlesProgram.h"
#include "engine/render/Renderer.h"

#include <unordered_map>
#include <vector>

namespace sk {

class GlesRenderer : public Renderer {
public:
    enum class Target {
        Surface, // the framebuffer bound as 0 (a phone surface, a pbuffer), of the frame's size
        Texture, // a frame-sized texture of its own; presentInto() shows it
    };

    GlesRenderer(Size framePixels, Target target);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // False when the program or the frame target could not be made; it then draws nothing.
    bool isReady() const { return ready_; }
    // The context was lost and a new one is current: forgets every GL name of the old one and
    // makes the program, the buffer, the frame target and (on first use) the uploads again.
    void restoreGraphics();

    Size getOutputSize() const override { return frameSize_; }
    void beginFrame() override;
    void endFrame() override;
    void clear(Color4B color) override;
    void drawTriangles(
        const Texture2D* texture, std::span<const Vertex2D> vertices, BlendMode blend) override;
    void drawQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners, BlendMode blend) override;
    bool saveScreenshot(const std::string& path) override;
    const RenderStats& getStats() const override { return stats_; }

    // The frame drawn last: RGBA bytes, top row first.
    std::vector<uint8_t> readFrame();
    // Texture target only: shows the frame in the bound framebuffer 0, over black, scaled
    // into `area` (pixels, origin top left) of a drawable of `drawable` pixels.
    void presentInto(Size drawable, const Rect& area);

protected:
    void applyClip(const Rect* clip) override;
    // Deletes every GL object; for owners whose context goes before the renderer does.
    void releaseGraphics();

private:
    struct Upload {
        unsigned texture = 0;
        uint32_t version = 0;
        bool aliased = false;
        uint64_t lastUsedFrame = 0;
    };

    void createObjects();
    // Forgets every GL name (without deleting: they may belong to a lost context).
    void forgetObjects();
    void bindFrameTarget();
    void prepareBatch(const Texture2D* texture, BlendMode blend);
    unsigned uploadOf(const Texture2D& texture);
    void flush();
    void dropStaleUploads();

    Size frameSize_;
    Target target_;
    bool ready_ = false;
    GlesProgram program_;
    unsigned vertexBuffer_ = 0;
    unsigned white_ = 0; // 1 x 1 white texel for solid colour
    unsigned framebuffer_ = 0; // Texture target: its framebuffer and colour texture
    unsigned frameTexture_ = 0;

    RenderStats stats_;
    uint64_t frame_ = 0;
    std::unordered_map<uint64_t, Upload> uploads_; // by texture id
    std::vector<Vertex2D> vertices_;
    std::vector<uint8_t> scratch_; // rows repacked for upload
    uint64_t batchTextureId_ = 0; // 0: solid colour
    unsigned batchTexture_ = 0; // its upload (0: none could be made), or the white texel
    BlendMode batchBlend_ = BlendMode::Alpha;
    bool clippedAway_ = false; // the clip in force covers no pixel: draws are dropped
};

} // namespace sk
