/*
 * Opens and initialises an EGL display, picks a config with 8 bits per colour channel, and creates
 * a pbuffer surface and an OpenGL ES 2.0 context on it. create() hands out an object only once
 * that context is current on the calling thread. Each object owns its surface and context, while
 * the display is left initialised.
 */
#include "engine/render/EglPbufferContext.h"

#include "engine/base/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace sk {
namespace {

bool hasClientExtension(const char* name)
{
    // Asking without a display yields the client extensions. An EGL that cannot answer returns
    // null, which counts as not having the extension.
    const char* list = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    return list && std::strstr(list, name);
}

EGLDisplay openDisplay()
{
    // When any part of the surfaceless route fails, from the missing extension to a failed
    // initialisation, control falls through to the default display.
    if (hasClientExtension("EGL_MESA_platform_surfaceless")) {
        const auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (platformDisplay) {
            EGLDisplay display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

} // namespace

std::unique_ptr<EglPbufferContext> EglPbufferContext::create(Size pixels)
{
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        log("EglPbufferContext: no EGL display (error 0x%x)", eglGetError());
        return nullptr;
    }
    const EGLint configWanted[]
        = { EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8,
              EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE };
    EGLConfig config = nullptr;
    EGLint found = 0;
    const EGLint surfaceSize[] = { EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
        static_cast<EGLint>(pixels.height), EGL_NONE };
    const EGLint contextWanted[] = { EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE };
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    // eglChooseConfig can succeed with no matching config, so the count is tested too. On failure
    // surface and context keep their empty values, which the check below catches.
    if (eglBindAPI(EGL_OPENGL_ES_API) && eglChooseConfig(display, configWanted, &config, 1, &found)
        && found > 0) {
        surface = eglCreatePbufferSurface(display, config, surfaceSize);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextWanted);
    }
    // Wrapped before the checks, so a failure return destroys whichever of the two was created.
    // makeCurrent() is tried only when both exist.
    std::unique_ptr<EglPbufferContext> made(new EglPbufferContext(display, surface, context));
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT || !made->makeCurrent()) {
        log("EglPbufferContext: no OpenGL ES 2.0 context on a %gx%g pbuffer (error 0x%x)", pixels.width,
            pixels.height, eglGetError());
        return nullptr;
    }
    return made;
}

EglPbufferContext::EglPbufferContext(void* display, void* surface, void* context)
    : display_(display)
    , surface_(surface)
    , context_(context)
{
}

EglPbufferContext::~EglPbufferContext()
{
    // EGL puts off destroying a context while it is current, so it is released from this thread
    // first.
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display stays initialised: other contexts of the process may still use it.
}

bool EglPbufferContext::makeCurrent()
{
    // The one pbuffer serves as both the draw and the read surface.
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

} // namespace sk
