/*
 * Pins down the edge rules of rectangles and the behaviour of affine transforms. Rectangles are
 * closed, so shared edges and corners count; transforms must undo themselves through their inverse
 * and give the bounds of a turned rectangle.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

namespace {

using sk::Rect;
using sk::Vec2;

TEST(Rect, EdgesCountAsInsideAndAsTouching)
{
    const Rect r(10, 20, 30, 40); // x 10..40, y 20..60
    struct PointCase {
        Vec2 p;
        bool inside;
    };
    const PointCase points[] = { { { 10, 20 }, true }, { { 40, 60 }, true }, { { 25, 40 }, true },
        { { 9.99f, 30 }, false }, { { 20, 60.01f }, false } };
    for (const auto& c : points)
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;

    struct RectCase {
        Rect other;
        bool intersects;
    };
    // The second rectangle shares only the corner (10, 20) with r, which is enough to intersect.
    // The last two miss by 0.5 in x and by 1 in y.
    const RectCase rects[]
        = { { { 40, 60, 5, 5 }, true }, { { 0, 0, 10, 20 }, true }, { { 15, 25, 1, 1 }, true },
              { { 0, 0, 100, 100 }, true }, { { 40.5f, 20, 5, 5 }, false }, { { 10, 61, 30, 1 }, false } };
    for (const auto& c : rects) {
        EXPECT_EQ(r.intersectsRect(c.other), c.intersects) << c.other.origin.x << "," << c.other.origin.y;
        // Intersection must not depend on which rectangle asks.
        EXPECT_EQ(c.other.intersectsRect(r), c.intersects);
    }
    EXPECT_EQ(r.getMidX(), 25);
    EXPECT_EQ(r.getMaxY(), 60);
}

TEST(AffineTransform, ComposesInvertsAndBoundsRectangles)
{
    const auto t = sk::AffineTransform::translation({ 5, -3 }) * sk::AffineTransform::rotationClockwise(30)
        * sk::AffineTransform::scaling(2, 0.5f);
    const Vec2 p(7, 11);
    const Vec2 back = t.inverted().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    // A singular transform does not produce infinities.
    EXPECT_EQ(sk::AffineTransform::scaling(0, 1).inverted().apply(p), p);

    // With y pointing up, a clockwise quarter turn takes (x, y) to (y, -x), so the 4 by 2 box
    // covers x 0..2 and y -4..0.
    const Rect box = sk::AffineTransform::rotationClockwise(90).apply(Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.getMinX(), 0, 1e-5f);
    EXPECT_NEAR(box.getMaxX(), 2, 1e-5f);
    EXPECT_NEAR(box.getMinY(), -4, 1e-5f);
    EXPECT_NEAR(box.getMaxY(), 0, 1e-5f);
}

} // namespace
