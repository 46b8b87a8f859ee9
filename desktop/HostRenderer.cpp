/*
 * Builds the drawing objects for both ways of running, trying GL first when rendererFor picks it
 * and falling back to SDL's renderer when GL cannot start. For a window, prepareWindowFlags has to
 * run before the window is created and createWindowRenderer after it. The GPU texture drawing is
 * handed out only together with a working GL renderer.
 */
#include "desktop/HostRenderer.h"

#include "engine/render/GlWindowRenderer.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/GlesTextureDrawing.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/WindowRenderer.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace desktop {
namespace {

std::unique_ptr<sk::ScopedTextureDrawing> gpuTextures()
{
    return std::make_unique<sk::ScopedTextureDrawing>(std::make_shared<sk::GlesTextureDrawing>());
}

} // namespace

HeadlessDrawing createHeadlessRenderer(const CommandLine& options)
{
    HeadlessDrawing drawing;
    if (rendererFor(options) == RendererChoice::Gl) {
        drawing.context = sk::EglPbufferContext::create(options.frameSize);
        if (drawing.context) {
            // This renderer lives in the inner block, so if it is not ready it is destroyed before
            // the context is reset below.
            auto gl
                = std::make_unique<sk::GlesRenderer>(options.frameSize, sk::GlesRenderer::Target::Surface);
            if (gl->isReady()) {
                drawing.renderer = std::move(gl);
                drawing.textures = gpuTextures();
                return drawing;
            }
        }
        drawing.context.reset();
        std::fprintf(stderr, "skylark2: no OpenGL ES 2.0 context, drawing in software\n");
    }
    drawing.renderer = std::make_unique<sk::OffscreenRenderer>(options.frameSize);
    return drawing;
}

uint32_t prepareWindowFlags(const CommandLine& options)
{
    if (rendererFor(options) != RendererChoice::Gl) return 0;
    sk::GlWindowRenderer::requestContextAttributes();
    return SDL_WINDOW_OPENGL;
}

WindowDrawing createWindowRenderer(const CommandLine& options, SDL_Window* window)
{
    if (rendererFor(options) == RendererChoice::Gl) {
        if (auto gl = sk::GlWindowRenderer::create(window, options.frameSize)) {
            // The raw pointer is taken before the move and captured by the callback, so
            // windowToFrame must not be called once the returned renderer is gone.
            sk::GlWindowRenderer* raw = gl.get();
            return { std::move(gl), [raw](sk::Vec2 point) { return raw->windowToFrame(point); },
                gpuTextures() };
        }
        std::fprintf(stderr, "skylark2: no OpenGL ES 2.0 context (%s), drawing with the SDL renderer\n",
            SDL_GetError());
    }
    auto sdl = std::make_unique<sk::WindowRenderer>(window, options.frameSize);
    // An empty result has a null renderer, which tells the caller that nothing can draw.
    if (!sdl->isReady()) return {};
    sk::WindowRenderer* raw = sdl.get();
    return { std::move(sdl), [raw](sk::Vec2 point) { return raw->windowToFrame(point); }, nullptr };
}

} // namespace desktop
