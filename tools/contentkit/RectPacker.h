#pragma once

#include "tools/contentkit/Image.h"

#include <optional>
#include <vector>

namespace contentkit {

struct PackOptions {
    int padding = 2; // free pixels around every rectangle and along the texture border
    int maxSide = 2048; // largest texture width or height
    bool powerOfTwo = true; // texture sides rounded up to powers of two
};

struct PackResult {
    int width = 0;
    int height = 0;
    std::vector<Rect> placed; // same order as the input sizes
};

// Places rectangles of the given sizes (x, y ignored) into the smallest texture found,
// bottom-left rule over a max-rects free list. The result depends only on the input
// order and sizes. Empty when they cannot fit into maxSide × maxSide.
std::optional<PackResult> packRects(const std::vector<Rect>& sizes, const PackOptions& options);

} // namespace contentkit
