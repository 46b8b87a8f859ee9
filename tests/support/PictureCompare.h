#pragma once
// Pictures of one scene from two renderers, compared by one measure (kept here, in one place).
// A pixel's error is how far it is from the closest pixel of the other picture within one pixel
// of it (the largest channel difference), taken both ways: SDL's software rasteriser samples
// turned pictures without filtering and places edges by its own rounding, so edges may move by
// a pixel, and it filters scaled pictures its own way. The pictures agree when the PSNR of those
// errors is at least kMinPsnr dB and at most kMaxShareOff of the pixels are off by more than
// kOffBy. A picture misplaced by more than a pixel, or a missing screen part, does not pass;
// faults confined to small areas (a blend mode, a clip) are for probe tests to find.

#include "engine/render/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sk {
class GlesRenderer;
class PixelRenderer;
} // namespace sk

struct PictureMeasure {
    static constexpr double kMinPsnr = 26;
    static constexpr double kMaxShareOff = 0.02;
    static constexpr int kOffBy = 16;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // top row first
};

// An RGBA32 surface's pixels; empty for another format.
Picture pictureOfSurface(SDL_Surface* surface);
inline Picture pictureOf(sk::OffscreenRenderer& renderer)
{
    renderer.pixelAt(0, 0); // sends what is batched
    return pictureOfSurface(renderer.getSurface());
}
Picture pictureOf(const sk::PixelRenderer& renderer);
Picture pictureOf(sk::GlesRenderer& renderer);
// A PNG file; empty when it cannot be read.
Picture loadPicture(const std::string& path);

struct PictureDifference {
    double psnr = 0; // dB; infinite for identical pictures
    double shareOff = 1; // of the pixels, off by more than kOffBy in some channel
    double plainPsnr = 0; // pixel against pixel, for information
};
PictureDifference differenceOf(const Picture& a, const Picture& b);

// Passes when `a` and `b` meet the measure. Otherwise both pictures and a difference picture
// go to picture-diffs/<name>-{a,b,diff}.png under the working directory (the test's output).
testing::AssertionResult picturesAgree(const Picture& a, const Picture& b, const std::string& name);
