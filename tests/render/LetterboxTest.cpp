// Where the GL window shows the frame, and where mouse points land in it: the same fit both ways.
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Letterbox, FitsTheFrameCentredAndMapsPointsBack)
{
    struct Case {
        sk::Size window;
        sk::Rect shown;
    };
    const sk::Size frame { 640, 960 };
    const std::vector<Case> cases = {
        { { 640, 960 }, { 0, 0, 640, 960 } }, // the frame's own size
        { { 320, 480 }, { 0, 0, 320, 480 } }, // smaller, same shape
        { { 1000, 960 }, { 180, 0, 640, 960 } }, // wider: bars left and right
        { { 640, 1200 }, { 0, 120, 640, 960 } }, // taller: bars above and below
        { { 1280, 1280 }, { 213.333f, 0, 853.333f, 1280 } }, // larger: scaled up
    };
    for (const Case& c : cases) {
        const sk::Rect shown = sk::letterbox(frame, c.window);
        EXPECT_NEAR(shown.origin.x, c.shown.origin.x, 0.01) << c.window.width << "x" << c.window.height;
        EXPECT_NEAR(shown.origin.y, c.shown.origin.y, 0.01);
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 0.01);
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 0.01);
        // The corners of what is shown are the frame's corners.
        const sk::Vec2 topLeft = sk::areaToFrame(shown.origin, frame, c.window);
        const sk::Vec2 bottomRight = sk::areaToFrame(
            { shown.origin.x + shown.size.width, shown.origin.y + shown.size.height }, frame, c.window);
        EXPECT_NEAR(topLeft.x, 0, 0.01);
        EXPECT_NEAR(topLeft.y, 0, 0.01);
        EXPECT_NEAR(bottomRight.x, 640, 0.01);
        EXPECT_NEAR(bottomRight.y, 960, 0.01);
    }
    // A point in a bar lands outside the frame; an empty window maps nothing.
    EXPECT_LT(sk::areaToFrame({ 10, 480 }, frame, { 1000, 960 }).x, 0);
    EXPECT_EQ(sk::areaToFrame({ 10, 10 }, frame, { 0, 0 }), sk::Vec2());
}

} // namespace
