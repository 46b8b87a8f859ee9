/*
 * Builds the shader program and sets it up for drawing. Two GLSL ES sources are compiled, given
 * fixed attribute slots and linked; the program's name and uniform locations travel back in a
 * small value that does not delete the program itself. use() then points those slots into the
 * array buffer, so the caller has to bind its vertex buffer first.
 */
#include "engine/render/GlesProgram.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace sk {
namespace {

// Slot numbers shared by build(), which ties them to the shader's names, and use(), which feeds
// them, so no attribute lookup is needed.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

// Frame pixels (origin top left, y down) to clip space; the frame's top row is the top of the target.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_frameSize;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    v_color = a_color;
    v_texCoord = a_texCoord;
    gl_Position = vec4(a_position.x * 2.0 / u_frameSize.x - 1.0, 1.0 - a_position.y * 2.0 / u_frameSize.y,
        0.0, 1.0);
}
)";

// Texture coordinates need high precision to address single texels of a large sheet.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Returns 0 after logging the compiler's message, with the failed shader already deleted, so the
// caller has only shaders that compiled to clean up.
GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    log("GlesRenderer: shader does not compile: %s", info);
    glDeleteShader(shader);
    return 0;
}

} // namespace

GlesProgram GlesProgram::build()
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    GlesProgram result;
    if (vertex && fragment) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Attribute slots take effect at link time, so they are bound before glLinkProgram().
        glBindAttribLocation(program, kPosition, "a_position");
        glBindAttribLocation(program, kColor, "a_color");
        glBindAttribLocation(program, kTexCoord, "a_texCoord");
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            result.program = program;
            result.frameSize = glGetUniformLocation(program, "u_frameSize");
            result.texture = glGetUniformLocation(program, "u_texture");
        } else {
            log("GlesRenderer: shader program does not link");
            // A failed link leaves the result at its defaults: program 0 and locations -1.
            glDeleteProgram(program);
        }
    }
    // The program keeps what it needs; shaders flagged for deletion go with it.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return result;
}

void GlesProgram::use(Size target) const
{
    // Two floats, four colour bytes and two floats: 8 + 4 + 8 = 20, with no padding.
    static_assert(sizeof(Vertex2D) == 20, "Vertex2D is sent to GL as it lies in memory");
    glUseProgram(program);
    // With an 800 x 600 target the vertex shader takes (200, 150) to -0.5 across and 0.5 up.
    glUniform2f(frameSize, target.width, target.height);
    // The sampler reads texture unit 0, the one the renderer makes active.
    glUniform1i(texture, 0);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kTexCoord);
    // Each pointer is recorded against the array buffer bound at this moment; the offsets count
    // from its start.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
    // Normalised: a byte of 255 reaches the shader as 1.0, and 51 as 0.2.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
        reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(offsetof(Vertex2D, texCoord)));
}

} // namespace sk
