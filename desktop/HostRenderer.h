#pragma once
// The renderer the host draws with, as --renderer chooses: OpenGL ES 2.0 (an EGL pbuffer
// headless, an SDL context in a window) or SDL's renderer. When GL cannot start the host
// says so in one line and draws with SDL's renderer.

#include "desktop/CommandLine.h"
#include "engine/render/EglPbufferContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureDrawing.h"

#include <functional>
#include <memory>

struct SDL_Window;

namespace desktop {

struct HeadlessDrawing {
    std::unique_ptr<sk::EglPbufferContext> context; // GL only; outlives the renderer
    std::unique_ptr<sk::Renderer> renderer;
    std::unique_ptr<sk::ScopedTextureDrawing> textures; // GL only: render textures on the GPU
};

// A frame-sized offscreen renderer.
HeadlessDrawing createHeadlessRenderer(const CommandLine& options);

struct WindowDrawing {
    std::unique_ptr<sk::Renderer> renderer; // null when nothing can draw into the window
    std::function<sk::Vec2(sk::Vec2)> windowToFrame; // mouse points to frame pixels
    std::unique_ptr<sk::ScopedTextureDrawing> textures; // GL only: render textures on the GPU
};

// Window flags and GL attributes to set before the window is created.
uint32_t prepareWindowFlags(const CommandLine& options);
WindowDrawing createWindowRenderer(const CommandLine& options, SDL_Window* window);

} // namespace desktop
