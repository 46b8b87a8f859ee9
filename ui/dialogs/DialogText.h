#pragma once
// Fitting a message dialog's texts into its text box: lines break where the font
// that draws them says a line is full, and a text too tall for the box is drawn
// smaller until it fits.

#include "engine/base/Geometry.h"

#include <span>

namespace sk {
class BitmapLabel;
class Label;
} // namespace sk

struct TextBox {
    sk::Vec2 centre; // in the labels' parent
    sk::Size size;
};

// Bitmap-font paragraphs (their texts already set), stacked top to bottom inside
// `box`. `scale` is their scale as designed and `pitch` the distance from one
// one-line paragraph's centre to the next's at that scale; the block is centred
// at `centreY` as far as the box allows, and scaled below `scale` only when it
// would be taller than the box.
void fitParagraphs(std::span<sk::BitmapLabel* const> paragraphs, float scale, float pitch, float centreY,
    const TextBox& box);

// A vector-font text in its label's text area: the font size is lowered from
// `fontSize` until the wrapped lines fit the area's height.
void fitAreaText(sk::Label& label, float fontSize);
