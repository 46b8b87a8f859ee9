/*
 * Renders each frame to a texture target, then scales it into the window with letterboxing and
 * swaps buffers. requestContextAttributes() belongs before the window is created, because SDL uses
 * these attributes then; create() follows with the finished window.
 */
#include "engine/render/GlWindowRenderer.h"

#include "engine/render/Letterbox.h"

#include <SDL2/SDL.h>

namespace sk {
namespace {

// Size in pixels, which on a high-DPI display can be larger than the window size in screen
// coordinates.
Size drawableSize(SDL_Window* window)
{
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return { static_cast<float>(w), static_cast<float>(h) };
}

Size windowSize(SDL_Window* window)
{
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return { static_cast<float>(w), static_cast<float>(h) };
}

} // namespace

void GlWindowRenderer::requestContextAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GlWindowRenderer> GlWindowRenderer::create(SDL_Window* window, Size framePixels)
{
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return nullptr;
    SDL_GL_SetSwapInterval(1);
    std::unique_ptr<GlWindowRenderer> renderer(new GlWindowRenderer(window, context, framePixels));
    // Dropping the renderer here also deletes the context, which it has owned since construction.
    if (!renderer->isReady()) return nullptr;
    return renderer;
}

GlWindowRenderer::GlWindowRenderer(SDL_Window* window, void* context, Size framePixels)
    : GlesRenderer(framePixels, Target::Texture)
    , window_(window)
    , context_(context)
{
}

GlWindowRenderer::~GlWindowRenderer()
{
    // The GL objects go while the context is still there.
    releaseGraphics();
    SDL_GL_DeleteContext(context_);
}

void GlWindowRenderer::endFrame()
{
    GlesRenderer::endFrame();
    // Read anew each frame, so a resized window gets a matching letterbox.
    const Size drawable = drawableSize(window_);
    presentInto(drawable, letterbox(getOutputSize(), drawable));
    SDL_GL_SwapWindow(window_);
}

Vec2 GlWindowRenderer::windowToFrame(Vec2 windowPoint) const
{
    // Uses the window size instead of the drawable size, since the point comes in window
    // coordinates.
    return areaToFrame(windowPoint, getOutputSize(), windowSize(window_));
}

} // namespace sk
