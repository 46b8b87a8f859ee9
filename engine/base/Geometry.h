#pragma once
// Plain value types of the 2D engine: points, sizes, rectangles, colours and the
// affine transform that maps node space to parent space. Design points, origin
// at the lower left, y up.

#include <cstdint>

namespace sk {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) noexcept
        : x(x_)
        , y(y_)
    {
    }

    constexpr Vec2 operator+(Vec2 o) const { return { x + o.x, y + o.y }; }
    constexpr Vec2 operator-(Vec2 o) const { return { x - o.x, y - o.y }; }
    constexpr Vec2 operator-() const { return { -x, -y }; }
    constexpr Vec2 operator*(float s) const { return { x * s, y * s }; }
    constexpr Vec2 operator/(float s) const { return { x / s, y / s }; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distance(Vec2 o) const { return (*this - o).length(); }
    // Unit vector in the same direction; (0, 0) stays (0, 0).
    Vec2 normalized() const;
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h)
        : width(w)
        , height(h)
    {
    }

    constexpr Size operator*(float s) const { return { width * s, height * s }; }
    constexpr Size operator/(float s) const { return { width / s, height / s }; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h)
        : origin(x, y)
        , size(w, h)
    {
    }
    constexpr Rect(Vec2 o, Size s)
        : origin(o)
        , size(s)
    {
    }

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge intersect.
    constexpr bool intersectsRect(const Rect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY()
            || r.getMaxY() < getMinY());
    }
    // The part both rectangles cover; zero-sized when they do not overlap.
    Rect intersection(const Rect& r) const;
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static const Color3B White;
    static const Color3B Black;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(Vec2 t) { return { 1, 0, 0, 1, t.x, t.y }; }
    static AffineTransform scaling(float sx, float sy) { return { sx, 0, 0, sy, 0, 0 }; }
    // Clockwise on screen by `degrees` (y up), as node rotation is defined.
    static AffineTransform rotationClockwise(float degrees);

    Vec2 apply(Vec2 p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }
    // this after `first`: (this * first).apply(p) == this.apply(first.apply(p)).
    AffineTransform operator*(const AffineTransform& first) const;
    // Inverse; a singular transform (zero scale) gives the identity.
    AffineTransform inverted() const;
    // Axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
};

} // namespace sk
