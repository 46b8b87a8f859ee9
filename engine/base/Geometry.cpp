/*
 * Arithmetic for vectors, rectangles and affine transforms, in which a zero-length vector or a
 * singular matrix gets a fixed answer rather than a division by zero.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sk {

const Color3B Color3B::White { 255, 255, 255 };
const Color3B Color3B::Black { 0, 0, 0 };

float Vec2::length() const
{
    return std::hypot(x, y);
}

Vec2 Vec2::normalized() const
{
    const float len = length();
    return len > 0 ? Vec2(x / len, y / len) : Vec2();
}

AffineTransform AffineTransform::rotationClockwise(float degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(radians));
    const auto sn = static_cast<float>(std::sin(radians));
    // At 90 degrees cs is about 0 and sn is 1, so (1, 0) maps to (0, -1): right turns to down.
    return { cs, -sn, sn, cs, 0, 0 };
}

AffineTransform AffineTransform::operator*(const AffineTransform& f) const
{
    // f's offset goes through this linear part before tx and ty are added: scaling(2, 2) *
    // translation((3, 0)) has tx 6, the reverse order tx 3.
    return { a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d,
        a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty };
}

AffineTransform AffineTransform::inverted() const
{
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return identity();
    const float k = 1.0f / det;
    // The offset is undone in the scaled space: scale 2 with tx 6 inverts to scale 0.5 with tx -3.
    return { d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k };
}

Rect Rect::intersection(const Rect& r) const
{
    const float minX = std::max(getMinX(), r.getMinX());
    const float minY = std::max(getMinY(), r.getMinY());
    // The outer max keeps the width from going negative: spans 0..2 and 5..6 give 5..5.
    const float maxX = std::max(minX, std::min(getMaxX(), r.getMaxX()));
    const float maxY = std::max(minY, std::min(getMaxY(), r.getMaxY()));
    return { minX, minY, maxX - minX, maxY - minY };
}

Rect AffineTransform::apply(const Rect& r) const
{
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped.
    const Vec2 corners[4] = { apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
        apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY())) };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return { minX, minY, maxX - minX, maxY - minY };
}

} // namespace sk
