#include "engine/render/Renderer.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

// The pixels whose centres lie in `r`, clamped to `frame`; empty (zero size) when none do.
Rect coveredPixels(const Rect& r, Size frame)
{
    // Written so that a NaN edge (a broken transform) lands on 0.
    const auto edge = [](float v, float limit) {
        const float pixel = std::ceil(v - 0.5f);
        return pixel > 0 ? std::min(pixel, limit) : 0.0f;
    };
    const float left = edge(r.getMinX(), frame.width);
    const float top = edge(r.getMinY(), frame.height);
    const float right = std::max(left, edge(r.getMaxX(), frame.width));
    const float bottom = std::max(top, edge(r.getMaxY(), frame.height));
    return { left, top, right - left, bottom - top };
}

} // namespace

void Renderer::drawFrame(Node& root, const AffineTransform& rootToFrame)
{
    beginFrame();
    clear({ 0, 0, 0, 255 });
    root.visit(*this, rootToFrame);
    endFrame();
}

void Renderer::pushClip(const Rect& rect, const AffineTransform& toFrame)
{
    Rect clip = coveredPixels(toFrame.apply(rect), getOutputSize());
    if (!clips_.empty()) clip = clips_.back().intersection(clip);
    clips_.push_back(clip);
    applyClip(&clips_.back());
}

void Renderer::popClip()
{
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip(getClip());
}

void Renderer::dropClips()
{
    clips_.clear();
    applyClip(nullptr);
}

} // namespace sk
