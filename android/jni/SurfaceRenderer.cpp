#include "android/jni/SurfaceRenderer.h"

#include "engine/base/Log.h"
#include "engine/loop/Director.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/GlesTextureDrawing.h"
#include "engine/render/Letterbox.h"

#include <GLES2/gl2.h>

#include <memory>

namespace {

// A surface of another shape than the frame (a later surface after the phone turned or the
// window was split): the frame is drawn into a texture of its own size, then shown scaled to
// fit the surface, centred between black bars.
class FittedSurfaceRenderer final : public sk::GlesRenderer {
public:
    FittedSurfaceRenderer(sk::Size frame, sk::Size surface)
        : GlesRenderer(frame, Target::Texture)
        , surface_(surface)
    {
    }

    void endFrame() override
    {
        GlesRenderer::endFrame();
        presentInto(surface_, sk::letterbox(getOutputSize(), surface_));
    }

private:
    sk::Size surface_;
};

struct SurfaceGraphics {
    std::unique_ptr<sk::GlesRenderer> renderer;
    sk::Size rendererSurface; // the surface `renderer` was made for
    std::shared_ptr<sk::GlesTextureDrawing> textures;
    sk::FrameLoop loop;
    sk::Size surface; // the latest surface, in pixels
};

SurfaceGraphics& graphics()
{
    static SurfaceGraphics made;
    return made;
}

// Without a current context GL answers nothing.
bool contextIsCurrent()
{
    return glGetString(GL_VERSION) != nullptr;
}

std::unique_ptr<sk::GlesRenderer> rendererFor(sk::Size frame, sk::Size surface)
{
    if (frame == surface) return std::make_unique<sk::GlesRenderer>(frame, sk::GlesRenderer::Target::Surface);
    return std::make_unique<FittedSurfaceRenderer>(frame, surface);
}

} // namespace

sk::FrameLoop& surfaceFrameLoop()
{
    return graphics().loop;
}

sk::Vec2 surfaceToFrame(sk::Vec2 surfacePoint)
{
    const sk::Size frame = sk::Director::shared().getFrameSize();
    const sk::Size surface = graphics().surface;
    if (!(surface.width > 0) || !(surface.height > 0) || frame == surface) return surfacePoint;
    return sk::areaToFrame(surfacePoint, frame, surface);
}

void restoreSurfaceRenderer()
{
    SurfaceGraphics& g = graphics();
    if (!g.renderer || !contextIsCurrent()) return;
    g.renderer->restoreGraphics();
    g.textures->restoreGraphics();
}

void attachSurfaceRenderer(int width, int height)
{
    SurfaceGraphics& g = graphics();
    const sk::Size surface(static_cast<float>(width), static_cast<float>(height));
    g.surface = surface;
    if (!contextIsCurrent()) {
        sk::log("nativeInit: no GL context is current, nothing is drawn");
        g.loop.setRenderer(nullptr);
        return;
    }
    // The frame is the first surface's size for the whole run, as the director keeps it; a
    // later surface of another size shows that frame fitted in.
    const sk::Size frame = sk::Director::shared().getFrameSize();
    if (!g.renderer || g.renderer->getOutputSize() != frame || g.rendererSurface != surface) {
        g.loop.setRenderer(nullptr);
        g.renderer = rendererFor(frame, surface);
        g.rendererSurface = surface;
    }
    if (!g.textures) {
        // Render textures draw on the GPU too, into framebuffer objects.
        g.textures = std::make_shared<sk::GlesTextureDrawing>();
        sk::TextureDrawing::install(g.textures);
    }
    g.loop.setRenderer(g.renderer->isReady() ? g.renderer.get() : nullptr);
}
