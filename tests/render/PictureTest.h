#pragma once
// Picture tests: a headless director drawing into an offscreen frame, pictures
// written as real PNG files into the harness' data directory (which is also the
// resource root), and pixels read back at design points.

#include "engine/render/OffscreenRenderer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class PictureTest : public ::testing::Test {
protected:
    explicit PictureTest(sk::Size frame = { 640, 960 });
    ~PictureTest() override;

    // Writes a w x h PNG whose pixel at column x, row y (top row 0) is paint(x, y).
    std::string writePng(
        const std::string& name, int w, int h, const std::function<sk::Color4B(int x, int y)>& paint) const;
    // Writes a text file (a sheet plist) next to the pictures.
    void writeFile(const std::string& name, const std::string& text) const;

    // Shows `node` alone in a scene and draws one frame.
    void drawAlone(sk::Node* node);
    // The frame pixel under a design point.
    sk::Color4B at(sk::Vec2 designPoint);

    GameHarness harness;
    sk::OffscreenRenderer renderer;
};

// One frame of a sheet plist (see docs/format-sprite-sheet.md).
std::string sheetFrameEntry(const std::string& name, int x, int y, int w, int h, int offsetX, int offsetY,
    int sourceW, int sourceH, bool rotated);

// A design point and the colour expected under it.
struct ColourProbe {
    sk::Vec2 point;
    sk::Color4B expected;
};

// Channel-wise equality within a small tolerance for blending round-off.
::testing::AssertionResult colorNear(sk::Color4B actual, sk::Color4B expected, int tolerance = 3);

inline constexpr sk::Color4B kBlack { 0, 0, 0, 255 };
inline constexpr sk::Color4B kWhite { 255, 255, 255, 255 };
inline constexpr sk::Color4B kRed { 255, 0, 0, 255 };
inline constexpr sk::Color4B kGreen { 0, 255, 0, 255 };
inline constexpr sk::Color4B kBlue { 0, 0, 255, 255 };
