/*
 * Draws part of a sprite's picture as triangles worked out in a unit square, x to the right and y
 * up. Each draw clears unitPoints_, lets the bar or radial builder append the shown part, then
 * maps every point onto the sprite's quad for its position and texture coordinate. Since getQuad()
 * already accounts for trim, rotation and flips, the builders need to know nothing of them. The
 * setters only store values for the next draw.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace sk {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Clockwise angle of `v` from straight up, in 0..2pi.
float clockwiseFromUp(Vec2 v)
{
    // The arguments are swapped from the usual (y, x) so that zero is straight up and angles grow
    // clockwise: (1, 0) gives pi/2, and (-1, 0) gives -pi/2, wrapped to 3pi/2.
    const float a = std::atan2(v.x, v.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from `origin` (inside the unit square) along `direction` leaves it.
Vec2 exitPoint(Vec2 origin, Vec2 direction)
{
    // The side reached first has the smallest t. A zero component is skipped, as the ray never
    // meets those sides and the division would be by zero.
    float t = std::numeric_limits<float>::max();
    if (direction.x > 0) t = std::min(t, (1 - origin.x) / direction.x);
    if (direction.x < 0) t = std::min(t, -origin.x / direction.x);
    if (direction.y > 0) t = std::min(t, (1 - origin.y) / direction.y);
    if (direction.y < 0) t = std::min(t, -origin.y / direction.y);
    return origin + direction * t;
}

Vec2 lerp(Vec2 a, Vec2 b, float t)
{
    return a + (b - a) * t;
}

} // namespace

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite)
{
    return createWithInit<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer()
{
    setAnchorPoint({ 0.5f, 0.5f });
}

bool ProgressTimer::init(Sprite* sprite)
{
    if (!sprite || !Node::init()) return false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    // The content size is read here only; a sprite that changes its frame afterwards must be set
    // again for the timer to follow.
    sprite_.reset(sprite);
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage)
{
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint)
{
    midpoint_ = { std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f) };
}

void ProgressTimer::radialTriangles(float fraction)
{
    // Built clockwise; a reversed sweep is the mirror image of a clockwise one.
    const auto mirror = [this](Vec2 p) { return reverse_ ? Vec2(1 - p.x, p.y) : p; };
    // Mirroring twice gives the point back, so the fan is built about the mirrored centre and
    // fanTo mirrors each point on its way out. A reversed midpoint of (0.25, 0.5) is worked on as
    // (0.75, 0.5).
    const Vec2 centre = mirror(midpoint_);
    const float sweep = kTwoPi * fraction;
    const std::array<Vec2, 4> corners { Vec2(1, 1), Vec2(1, 0), Vec2(0, 0),
        Vec2(0, 1) }; // clockwise from the top

    Vec2 previous(centre.x, 1);
    const auto fanTo = [&](Vec2 next) {
        unitPoints_.insert(unitPoints_.end(), { mirror(centre), mirror(previous), mirror(next) });
        previous = next;
    };
    for (const Vec2& corner : corners) {
        // Adds the corners the sweep has passed; the first test drops an empty triangle when the
        // midpoint lies on the right edge. With a centred midpoint and fraction 0.25, the corner
        // at 45 degrees is passed, the one at 135 is not, and the fan ends at (1, 0.5) after two
        // triangles.
        if (corner != previous && clockwiseFromUp(corner - centre) < sweep) fanTo(corner);
    }
    fanTo(exitPoint(centre, { std::sin(sweep), std::cos(sweep) }));
}

void ProgressTimer::barTriangles(float fraction)
{
    const Vec2 rate(std::clamp(barChangeRate_.x, 0.0f, 1.0f), std::clamp(barChangeRate_.y, 0.0f, 1.0f));
    // An axis with rate 0 is shown in full and one with rate 1 follows the fraction. Rate (1, 0),
    // fraction 0.25 and a centred midpoint show 0.25 by 1, from (0.375, 0) to (0.625, 1).
    const Vec2 shown(rate.x * fraction + (1 - rate.x), rate.y * fraction + (1 - rate.y));
    const Vec2 low(midpoint_.x * (1 - shown.x), midpoint_.y * (1 - shown.y));
    const Vec2 high = low + shown;
    unitPoints_.insert(unitPoints_.end(), { low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y) });
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToFrame)
{
    Texture2D* texture = sprite_ ? sprite_->getTexture() : nullptr;
    const float fraction = percentage_ / 100;
    if (!texture || fraction <= 0) return;
    unitPoints_.clear();
    if (type_ == ProgressTimerType::Bar) {
        barTriangles(fraction);
    } else if (fraction >= 1) {
        // At fraction 1 the change rate cancels out and the whole rectangle results, which spares
        // the fan a full turn whose last ray falls back onto its first.
        barTriangles(1);
    } else {
        radialTriangles(fraction);
    }

    const Sprite::Quad quad = sprite_->getQuad();
    const auto& [bl, br, tr, tl] = quad.uv;
    const Color4B color = modulate(vertexColor(sprite_->getColor(), sprite_->getOpacity()),
        vertexColor(getDisplayedColor(), getDisplayedOpacity()));
    frameVertices_.clear();
    for (const Vec2& u : unitPoints_) {
        const Vec2 local = quad.rect.origin + Vec2(u.x * quad.rect.size.width, u.y * quad.rect.size.height);
        // Blends along the bottom and top edges, then between them, so a picture that is flipped
        // or lies on its side in the texture is still cut in its upright axes.
        const Vec2 uv = lerp(lerp(bl, br, u.x), lerp(tl, tr, u.x), u.y);
        frameVertices_.push_back(frameVertex(nodeToFrame, local, color, uv));
    }
    renderer.drawTriangles(texture, frameVertices_, BlendMode::Alpha);
}

} // namespace sk
