#include "android/jni/SurfaceRenderer.h"

#include "engine/base/Log.h"
#include "engine/loop/Director.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/GlesTextureDrawing.h"

#include <GLES2/gl2.h>

#include <memory>

void attachSurfaceRenderer(int width, int height)
{
    static std::unique_ptr<sk::GlesRenderer> renderer;
    static std::shared_ptr<sk::GlesTextureDrawing> textures;
    // Without a current context GL answers nothing.
    if (!glGetString(GL_VERSION)) {
        sk::log("nativeInit: no GL context is current, nothing is drawn");
        return;
    }
    if (renderer) {
        renderer->restoreGraphics();
        textures->restoreGraphics();
    } else {
        // The frame is the first surface's size for the whole run, as the director keeps it.
        const sk::Size frame(static_cast<float>(width), static_cast<float>(height));
        renderer = std::make_unique<sk::GlesRenderer>(frame, sk::GlesRenderer::Target::Surface);
        // Render textures draw on the GPU too, into framebuffer objects.
        textures = std::make_shared<sk::GlesTextureDrawing>();
        sk::TextureDrawing::install(textures);
    }
    sk::Director::shared().setRenderer(renderer->isReady() ? renderer.get() : nullptr);
}
