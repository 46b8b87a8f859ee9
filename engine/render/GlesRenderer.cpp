/*
 * Collects triangles on the CPU and hands them to GL in batches. A draw goes through
 * prepareBatch(), which flushes when the texture or blend mode differs and finds or refreshes the
 * texture's GL copy; flush() streams the vertices and draws them. Clip changes, clears, readbacks,
 * presenting and the end of a frame flush too, so pixels land in call order. beginFrame() binds
 * target, buffer and program, and the draws up to endFrame() lean on that state. While ready_ is
 * false draws add nothing, which leaves flush() nothing to send.
 */
#include "engine/render/GlesRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sk {
namespace {

void setBlend(BlendMode blend)
{
    // Straight alpha: colours are weighted by the source alpha here, never stored premultiplied.
    switch (blend) {
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Colour is src * a + dst * (1 - a), but alpha takes the source at full weight: half
        // opaque over half opaque gives 0.5 + 0.5 * 0.5 = 0.75, where weighting it as well would
        // give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Colour is added in proportion to the source alpha; the factors zero and one keep the
        // target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        return;
    case BlendMode::Replace:
        glDisable(GL_BLEND);
        return;
    }
}

void setFilter(bool aliased)
{
    // Works on whichever texture is bound, so callers bind theirs first.
    const GLint filter = aliased ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// A bound, clamped texture of w x h RGBA pixels (top row first), or empty when `pixels` is null.
GLuint createTexture(int w, int h, const uint8_t* pixels, bool aliased)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Non-power-of-two sizes need clamping and no mipmaps in ES 2.0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(aliased);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

// ES 2.0 has no row length for uploads: rows with padding are packed first.
void uploadPixels(const Texture2D& texture, std::vector<uint8_t>& scratch)
{
    const int w = texture.getPixelsWide();
    const int h = texture.getPixelsHigh();
    const uint8_t* pixels = texture.getPixels();
    const auto row = static_cast<size_t>(w) * 4;
    // A picture 3 pixels wide has 12-byte rows; with a pitch of 16, the 12 bytes of each row are
    // copied so that GL finds them back to back.
    if (static_cast<size_t>(texture.getPitch()) != row) {
        scratch.resize(row * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(scratch.data() + row * static_cast<size_t>(y), pixels + texture.getPitch() * y, row);
        pixels = scratch.data();
    }
    // RGBA rows are multiples of 4 bytes long, so this alignment makes GL expect no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// A quad showing its texture texel for pixel, upright, moved onto whole pixels: between
// pixels, filtering would blur every texel (text most of all) across two of them.
std::array<Vertex2D, 4> snappedToPixels(const std::array<Vertex2D, 4>& c, const Texture2D& texture)
{
    constexpr float kSame = 0.01f;
    const auto near = [](float a, float b) { return std::abs(a - b) < kSame; };
    // Corners run round the quad, so neighbours share a y, then an x, in turn. A quad turned or
    // skewed fails here and is returned unmoved.
    const bool upright = near(c[0].position.y, c[1].position.y) && near(c[1].position.x, c[2].position.x)
        && near(c[2].position.y, c[3].position.y) && near(c[3].position.x, c[0].position.x);
    // Lengths are compared without sign, so a mirrored quad still counts. 32 pixels across must
    // span 32 texels, for example u from 0 to 0.25 on a sheet 128 wide.
    const bool texelForPixel = upright
        && near(std::abs(c[1].position.x - c[0].position.x),
            std::abs(c[1].texCoord.x - c[0].texCoord.x) * float(texture.getPixelsWide()))
        && near(std::abs(c[3].position.y - c[0].position.y),
            std::abs(c[3].texCoord.y - c[0].texCoord.y) * float(texture.getPixelsHigh()));
    if (!texelForPixel) return c;
    // One shift, taken from corner 0, serves all four corners and so keeps the size: (10.3, 5.6)
    // moves by (-0.3, 0.4) to (10, 6).
    const Vec2 shift(
        std::round(c[0].position.x) - c[0].position.x, std::round(c[0].position.y) - c[0].position.y);
    std::array<Vertex2D, 4> moved = c;
    for (Vertex2D& v : moved)
        v.position += shift;
    return moved;
}

} // namespace

GlesRenderer::GlesRenderer(Size framePixels, Target target)
    : frameSize_(framePixels)
    , target_(target)
{
    // Room for 1024 quads of six vertices before the vector has to grow.
    vertices_.reserve(6 * 1024);
    createObjects();
}

GlesRenderer::~GlesRenderer()
{
    releaseGraphics();
}

// Runs at construction and again for a new context, and expects the GL names to be 0: with a
// Surface target framebuffer_ is not touched here, and its 0 is what selects the surface.
void GlesRenderer::createObjects()
{
    const auto w = static_cast<GLsizei>(frameSize_.width);
    const auto h = static_cast<GLsizei>(frameSize_.height);
    program_ = GlesProgram::build();
    glGenBuffers(1, &vertexBuffer_);
    static constexpr uint8_t kWhite[] = { 255, 255, 255, 255 };
    white_ = createTexture(1, 1, kWhite, true);
    bool targetReady = true;
    if (target_ == Target::Texture) {
        // Linear filtering, since presentInto() may stretch this texture.
        frameTexture_ = createTexture(w, h, nullptr, false);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
        targetReady = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!targetReady) log("GlesRenderer: cannot create a %dx%d frame", w, h);
    }
    ready_ = program_.program != 0 && vertexBuffer_ != 0 && targetReady;
}

// Can run twice, as when an owner calls it and the destructor follows: forgetObjects() zeroes the
// names, and GL ignores a delete of name 0.
void GlesRenderer::releaseGraphics()
{
    for (const auto& [id, upload] : uploads_)
        glDeleteTextures(1, &upload.texture);
    const GLuint textures[] = { white_, frameTexture_ };
    glDeleteTextures(2, textures);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(program_.program);
    forgetObjects();
    ready_ = false;
}

// Emptying vertices_ matters as much as zeroing the names: prepareBatch() then looks the texture
// up again and does not reuse the old name in batchTexture_.
void GlesRenderer::forgetObjects()
{
    uploads_.clear();
    vertices_.clear();
    program_ = {};
    vertexBuffer_ = white_ = framebuffer_ = frameTexture_ = 0;
}

void GlesRenderer::restoreGraphics()
{
    // The names belonged to the lost context; deleting them in the new one would hit strangers.
    forgetObjects();
    createObjects();
}

// presentInto() leaves framebuffer 0 and another viewport in force, so each frame sets its target
// again.
void GlesRenderer::bindFrameTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, static_cast<GLsizei>(frameSize_.width), static_cast<GLsizei>(frameSize_.height));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    program_.use(frameSize_);
    glActiveTexture(GL_TEXTURE0);
}

void GlesRenderer::beginFrame()
{
    stats_ = {};
    ++frame_;
    if (!ready_) return;
    bindFrameTarget();
    // Brings GL in line with batchBlend_, because prepareBatch() calls setBlend() only when the
    // wanted mode differs from it.
    setBlend(batchBlend_);
    // A frame starts unclipped, whatever an unbalanced frame before it left behind.
    dropClips();
}

void GlesRenderer::endFrame()
{
    flush();
    // Comes after the flush, so no waiting batch still needs a texture that is deleted here.
    if (frame_ % kUploadLifetimeFrames == 0) dropStaleUploads();
}

void GlesRenderer::clear(Color4B color)
{
    if (!ready_) return;
    // Earlier draws go out first, or they would appear on top of the cleared frame.
    flush();
    // A clear fills the whole frame, whatever the clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Turns the scissor test back on if a clip is in force.
    applyClip(getClip());
}

void GlesRenderer::drawTriangles(
    const Texture2D* texture, std::span<const Vertex2D> vertices, BlendMode blend)
{
    if (!ready_ || clippedAway_ || vertices.size() < 3) return;
    prepareBatch(texture, blend);
    if (!batchTexture_) return;
    // Leftover vertices are cut off: of 7, the first 6 go in. A partial triangle would shift all
    // that follow it in the batch.
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end() - vertices.size() % 3);
}

void GlesRenderer::drawQuad(const Texture2D* texture, const std::array<Vertex2D, 4>& corners, BlendMode blend)
{
    if (!ready_ || clippedAway_) return;
    prepareBatch(texture, blend);
    if (!batchTexture_) return;
    const std::array<Vertex2D, 4> drawn = texture ? snappedToPixels(corners, *texture) : corners;
    // The same diagonal (corner 1 to corner 3) as the software renderer.
    for (int i : { 0, 1, 3, 1, 2, 3 })
        vertices_.push_back(drawn[static_cast<size_t>(i)]);
}

void GlesRenderer::prepareBatch(const Texture2D* texture, BlendMode blend)
{
    const uint64_t id = texture ? texture->getId() : 0;
    // An empty batch does not take this way out, so the first draw after a flush checks the
    // texture's version and renews its lastUsedFrame.
    if (!vertices_.empty() && id == batchTextureId_ && blend == batchBlend_) return;
    // The waiting vertices belong to the old texture and blend mode and must be drawn before
    // either changes.
    flush();
    if (blend != batchBlend_) setBlend(blend);
    batchTextureId_ = id;
    batchBlend_ = blend;
    batchTexture_ = texture ? uploadOf(*texture) : white_;
}

// Finds the GL copy of a texture by id, making or refreshing it as needed; 0 means it cannot be
// drawn. An unchanged texture is returned without being bound, which is why flush() binds it.
unsigned GlesRenderer::uploadOf(const Texture2D& texture)
{
    const auto [it, added] = uploads_.try_emplace(texture.getId());
    Upload& upload = it->second;
    upload.lastUsedFrame = frame_;
    if (added) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        // A failed upload stays recorded (without a texture) so it is not retried every draw.
        if (texture.getPixelsWide() > largest || texture.getPixelsHigh() > largest) {
            log("GlesRenderer: cannot upload a %dx%d texture (at most %d)", texture.getPixelsWide(),
                texture.getPixelsHigh(), largest);
            return 0;
        }
        // A 1 x 1 placeholder; uploadPixels() gives it its real size and contents.
        upload.texture = createTexture(1, 1, nullptr, texture.isAliased());
        upload.aliased = texture.isAliased();
        upload.version = texture.getVersion() + 1; // forces the first copy below
    }
    if (!upload.texture) return 0;
    const bool changed = upload.version != texture.getVersion() || upload.aliased != texture.isAliased();
    if (!changed) return upload.texture;
    glBindTexture(GL_TEXTURE_2D, upload.texture);
    // Pixels and filter are tracked apart, so a change of filter alone costs no upload.
    if (upload.version != texture.getVersion()) {
        uploadPixels(texture, scratch_);
        ++stats_.uploads;
    }
    if (upload.aliased != texture.isAliased()) setFilter(texture.isAliased());
    upload.version = texture.getVersion();
    upload.aliased = texture.isAliased();
    return upload.texture;
}

void GlesRenderer::flush()
{
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    // Orphans last batch's storage, so the driver need not wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex2D)),
        vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats_.batches;
    stats_.triangles += static_cast<unsigned>(vertices_.size() / 3);
    vertices_.clear();
}

void GlesRenderer::applyClip(const Rect* clip)
{
    // What is batched was drawn under the old clip.
    flush();
    // An empty clip is dealt with by dropping draws before they are batched, so the scissor test
    // can stay off for it.
    clippedAway_ = clip && (clip->size.width <= 0 || clip->size.height <= 0);
    if (!ready_) return;
    if (!clip || clippedAway_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Scissor boxes count rows from the bottom.
    glEnable(GL_SCISSOR_TEST);
    // In a frame 600 high, a clip at y 100 that is 50 high starts 600 - 100 - 50 = 450 rows from
    // the bottom.
    glScissor(static_cast<GLint>(clip->origin.x),
        static_cast<GLint>(frameSize_.height - clip->origin.y - clip->size.height),
        static_cast<GLsizei>(clip->size.width), static_cast<GLsizei>(clip->size.height));
}

void GlesRenderer::dropStaleUploads()
{
    std::erase_if(uploads_, [this](auto& entry) {
        // The check comes once per lifetime, so an unused texture goes after at least one lifetime
        // and less than two. A failed upload has name 0, which GL ignores; once its entry is gone,
        // the next draw tries again.
        if (frame_ - entry.second.lastUsedFrame < kUploadLifetimeFrames) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

std::vector<uint8_t> GlesRenderer::readFrame()
{
    const auto w = static_cast<size_t>(frameSize_.width);
    const auto h = static_cast<size_t>(frameSize_.height);
    std::vector<uint8_t> pixels(w * h * 4);
    // When not ready, the answer is a full-sized frame of zeros, transparent black.
    if (!ready_) return pixels;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(
        0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads the bottom row first.
    const size_t row = w * 4;
    // Rows trade places from the outside in: of 5 rows, 0 and 4 swap, then 1 and 3, and row 2
    // stays.
    for (size_t top = 0, bottom = h - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
            pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
            pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    return pixels;
}

bool GlesRenderer::saveScreenshot(const std::string& path)
{
    if (!ready_) return false;
    const std::vector<uint8_t> pixels = readFrame();
    const int w = static_cast<int>(frameSize_.width);
    return writePng(path, w, static_cast<int>(frameSize_.height), pixels.data(), w * 4);
}

void GlesRenderer::presentInto(Size drawable, const Rect& area)
{
    if (!ready_ || target_ != Target::Texture) return;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor but not the viewport; with the test off, black covers the whole
    // drawable, bars included.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(drawable.width), static_cast<GLsizei>(drawable.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The viewport does the scaling: the quad spans the frame in frame pixels and lands in `area`.
    // With a drawable 720 high and an area at y 0 that is 600 high, the box starts 720 - 0 - 600 =
    // 120 rows from the bottom.
    glViewport(static_cast<GLint>(area.origin.x),
        static_cast<GLint>(drawable.height - area.origin.y - area.size.height),
        static_cast<GLsizei>(area.size.width), static_cast<GLsizei>(area.size.height));
    // The frame texture holds the frame's top row last: v runs upwards here.
    const float w = frameSize_.width;
    const float h = frameSize_.height;
    const Color4B white { 255, 255, 255, 255 };
    const Vertex2D quad[]
        = { { { 0, 0 }, white, { 0, 1 } }, { { w, 0 }, white, { 1, 1 } }, { { 0, h }, white, { 0, 0 } },
              { { w, 0 }, white, { 1, 1 } }, { { w, h }, white, { 1, 0 } }, { { 0, h }, white, { 0, 0 } } };
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    program_.use(frameSize_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    // No blending, so the frame's own alpha does not let the black show through.
    setBlend(BlendMode::Replace);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Puts back the mode that batchBlend_ says is set.
    setBlend(batchBlend_);
}

} // namespace sk
