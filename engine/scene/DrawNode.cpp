/*
 * Breaks every shape into coloured triangles when it is added and replays the stored list on each
 * draw. Segments, dots and outlines are all built from the same half discs and triangles. Drawing
 * converts the points to frame space with the current tint, leaving the stored ones untouched, so
 * moving or fading the node needs no rebuild.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>
#include <numbers>

namespace sk {
namespace {

// Per half disc; smooth at the sizes the game draws (up to a few hundred points).
constexpr int kHalfDiscSteps = 24;

// Turns counter-clockwise for positive angles when y points up.
Vec2 turned(Vec2 v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return { v.x * c - v.y * s, v.x * s + v.y * c };
}

} // namespace

RefPtr<DrawNode> DrawNode::create()
{
    return createWithInit<DrawNode>();
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color)
{
    triangles_.push_back({ a, color });
    triangles_.push_back({ b, color });
    triangles_.push_back({ c, color });
}

void DrawNode::addHalfDisc(Vec2 centre, Vec2 direction, float radius, Color4B color)
{
    // From one side (direction turned a quarter clockwise) round to the other.
    const Vec2 start = turned(direction.normalized() * radius, -std::numbers::pi_v<float> / 2);
    // For direction (0, 1) and radius r the sweep starts at (r, 0), passes (0, r) and ends at (-r,
    // 0).
    Vec2 previous = centre + start;
    for (int i = 1; i <= kHalfDiscSteps; ++i) {
        // Each point is turned from start, not from the previous point, so rounding errors do not
        // add up over the 24 steps of 7.5 degrees.
        const Vec2 next = centre + turned(start, std::numbers::pi_v<float> * i / kHalfDiscSteps);
        addTriangle(centre, previous, next, color);
        previous = next;
    }
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4F color)
{
    if (radius <= 0) return;
    const Color4B c = toColor4B(color);
    addHalfDisc(centre, { 0, 1 }, radius, c);
    addHalfDisc(centre, { 0, -1 }, radius, c);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color)
{
    const Vec2 along = to - from;
    if (radius <= 0) return;
    // A segment without length has no direction to build a side or caps from.
    if (along.length() == 0) return drawDot(from, radius, color);
    const Color4B c = toColor4B(color);
    // From (0, 0) to (10, 0) with radius 2, side is (0, 2) and the band's corners are (0, -2),
    // (10, -2), (10, 2) and (0, 2).
    const Vec2 side = Vec2(-along.y, along.x).normalized() * radius;
    addTriangle(from - side, to - side, to + side, c);
    addTriangle(from - side, to + side, from + side, c);
    addHalfDisc(to, along, radius, c);
    addHalfDisc(from, -along, radius, c);
}

void DrawNode::drawPolygon(std::span<const Vec2> vertices, Color4F fill, float borderWidth, Color4F border)
{
    if (vertices.size() < 3) return;
    const Color4B c = toColor4B(fill);
    // A fan from the first vertex: n vertices give n - 2 triangles, which cover the shape
    // correctly only when it is convex.
    for (size_t i = 1; i + 1 < vertices.size(); ++i)
        addTriangle(vertices[0], vertices[i], vertices[i + 1], c);
    if (borderWidth <= 0) return;
    for (size_t i = 0; i < vertices.size(); ++i)
        drawSegment(vertices[i], vertices[(i + 1) % vertices.size()], borderWidth / 2, border);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToFrame)
{
    if (triangles_.empty()) return;
    const Color4B tint = vertexColor(getDisplayedColor(), getDisplayedOpacity());
    // clear keeps the capacity, so a steady shape count needs no new allocation per draw.
    frameVertices_.clear();
    for (const Point& p : triangles_)
        frameVertices_.push_back(frameVertex(nodeToFrame, p.position, modulate(p.color, tint)));
    renderer.drawTriangles(nullptr, frameVertices_, blend_);
}

} // namespace sk
