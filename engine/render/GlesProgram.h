#pragma once
// The one shader program of the GL renderer (GLSL ES 1.00): vertices in frame pixels,
// a vertex colour that multiplies the texel. Solid colour draws sample a white texel.

#include "engine/render/Renderer.h"

namespace sk {

struct GlesProgram {
    unsigned program = 0;
    int frameSize = -1; // uniform vec2: the target's size in pixels
    int texture = -1; // uniform sampler2D

    // Compiles and links in the current context; a program of 0 (and one log line) on failure.
    static GlesProgram build();
    // Makes it current with the vertex layout of Vertex2D, read from the bound array buffer.
    void use(Size target) const;
};

} // namespace sk
