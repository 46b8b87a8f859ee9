#pragma once
// An OpenGL ES 2.0 context drawing into a pbuffer, with no display and no window: Mesa's
// surfaceless platform where there is one (llvmpipe on a machine without a GPU), otherwise
// the default EGL display. Headless --renderer gl, the GL tests and benchmarks draw through it.

#include "engine/base/Geometry.h"

#include <memory>

namespace sk {

class EglPbufferContext {
public:
    // A context on a pbuffer of `pixels`, current on this thread; null (one log line) when
    // EGL offers none.
    static std::unique_ptr<EglPbufferContext> create(Size pixels);
    // Releases the context from this thread and destroys it.
    ~EglPbufferContext();
    EglPbufferContext(const EglPbufferContext&) = delete;
    EglPbufferContext& operator=(const EglPbufferContext&) = delete;

    bool makeCurrent();

private:
    EglPbufferContext(void* display, void* surface, void* context);

    void* display_;
    void* surface_;
    void* context_;
};

} // namespace sk
