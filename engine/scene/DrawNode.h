#pragma once
// Solid shapes kept as triangles in node space until cleared: dots, segments with
// round ends, convex polygons. The blend mode applies to all of them; Replace
// writes the shapes' colour and alpha straight into the target, which is how a
// transparent shape cuts a hole into a render texture.

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace sk {

class DrawNode : public Node {
public:
    static RefPtr<DrawNode> create();

    void drawDot(Vec2 centre, float radius, Color4F color);
    // A band of half-width `radius` from `from` to `to`, with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    // A convex polygon, filled, with an outline of `borderWidth` when it is above 0.
    void drawPolygon(std::span<const Vec2> vertices, Color4F fill, float borderWidth, Color4F border);
    void clear() { triangles_.clear(); }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToFrame) override;

private:
    struct Point {
        Vec2 position;
        Color4B color;
    };

    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
    // Half a disc on the side of `direction`, fanned from its centre.
    void addHalfDisc(Vec2 centre, Vec2 direction, float radius, Color4B color);

    std::vector<Point> triangles_; // three points each
    std::vector<Vertex2D> frameVertices_; // reused every draw
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace sk
