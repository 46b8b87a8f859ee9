#include "android/jni/SurfaceRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/GlesTextureDrawing.h"

#include <GLES2/gl2.h>

#include <memory>

namespace {

struct SurfaceGraphics {
    std::unique_ptr<sk::GlesRenderer> renderer;
    std::shared_ptr<sk::GlesTextureDrawing> textures;
    sk::FrameLoop loop;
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

} // namespace

sk::FrameLoop& surfaceFrameLoop()
{
    return graphics().loop;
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
    if (!g.renderer) {
        if (!contextIsCurrent()) {
            sk::log("nativeInit: no GL context is current, nothing is drawn");
            return;
        }
        // The frame is the first surface's size for the whole run, as the director keeps it.
        const sk::Size frame(static_cast<float>(width), static_cast<float>(height));
        g.renderer = std::make_unique<sk::GlesRenderer>(frame, sk::GlesRenderer::Target::Surface);
        // Render textures draw on the GPU too, into framebuffer objects.
        g.textures = std::make_shared<sk::GlesTextureDrawing>();
        sk::TextureDrawing::install(g.textures);
    }
    g.loop.setRenderer(g.renderer->isReady() ? g.renderer.get() : nullptr);
}
