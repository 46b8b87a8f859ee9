#pragma once
// The Renderer on an SDL_Renderer: batches draws into SDL_RenderGeometry calls,
// clips with SDL's clip rectangle and keeps one upload of each texture it has drawn. Backends create the
// SDL_Renderer and hand it over with attach().

#include "engine/render/Renderer.h"

#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace sk {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // False when the backend could not create its SDL renderer; it then draws nothing.
    bool isReady() const { return renderer_ != nullptr; }

    Size getOutputSize() const override { return frameSize_; }
    void beginFrame() override;
    void endFrame() override;
    void clear(Color4B color) override;
    void drawTriangles(
        const Texture2D* texture, std::span<const Vertex2D> vertices, BlendMode blend) override;
    void drawQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners, BlendMode blend) override;
    bool saveScreenshot(const std::string& path) override;
    const RenderStats& getStats() const override { return stats_; }

protected:
    SdlRenderer() = default;
    // Takes ownership of `renderer`, which draws a frame of `frameSize` pixels.
    void attach(SDL_Renderer* renderer, Size frameSize);
    // Gives back the uploads and the SDL renderer; for backends whose target must outlive it.
    void releaseRenderer();
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Sends the pending batch to SDL.
    void flush();
    void applyClip(const Rect* clip) override;

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        bool aliased = false;
        uint64_t lastUsedFrame = 0;
    };

    // Starts a new batch unless the texture and blend mode continue the current one.
    void prepareBatch(const Texture2D* texture, BlendMode blend);
    SDL_Texture* uploadOf(const Texture2D& texture);
    void appendVertex(const Vertex2D& v);
    // One quad of the current batch (as a fan where the software renderer needs one).
    void appendQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners);
    void dropStaleUploads();

    SDL_Renderer* renderer_ = nullptr;
    Size frameSize_;
    bool software_ = false;
    RenderStats stats_;
    uint64_t frame_ = 0;

    std::unordered_map<uint64_t, Upload> uploads_; // by texture id
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    uint64_t batchTextureId_ = 0; // 0: solid colour
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
    bool clippedAway_ = false; // the clip in force covers no pixel: draws are dropped
};

} // namespace sk
