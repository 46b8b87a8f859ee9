/*
 * Makes text fit its area by shrinking it in small steps. fitParagraphs scales a stack of
 * bitmap-font paragraphs and then places them from top to bottom; fitAreaText lowers the font size
 * of a single label. Both measure again after each step, because smaller text wraps into fewer
 * lines, and both stop shrinking at a fixed limit.
 */
#include "ui/dialogs/DialogText.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace {

constexpr float kSmallestFontSize = 12;
constexpr float kFontSizeStep = 2;
constexpr float kScaleStep = 0.95f;
constexpr float kSmallestScale = 0.2f;

// Height of the stacked paragraphs at `scale`, wrapped to the box width.
float stackHeight(std::span<sk::BitmapLabel* const> paragraphs, float scale, float gap, float boxWidth)
{
    float height = 0;
    for (sk::BitmapLabel* paragraph : paragraphs) {
        // Wrapping happens before scaling: a box 400 wide at scale 0.5 needs a wrap width of 800.
        paragraph->setWrapWidth(boxWidth / scale);
        height += paragraph->getContentSize().height;
    }
    // The count must not be zero, or the unsigned subtraction would wrap around; fitParagraphs
    // returns early for an empty list.
    height += gap * static_cast<float>(paragraphs.size() - 1);
    return height * scale;
}

} // namespace

void fitParagraphs(
    std::span<sk::BitmapLabel* const> paragraphs, float scale, float pitch, float centreY, const TextBox& box)
{
    if (paragraphs.empty() || scale <= 0 || box.size.width <= 0 || box.size.height <= 0) return;
    // The space between paragraphs, in font units, that gives one-line paragraphs their pitch.
    const float gap = std::max(pitch / scale - paragraphs.front()->getLineHeight(), 0.0f);
    // The largest scale (in small steps below the designed one) at which the block fits.
    float height = stackHeight(paragraphs, scale, gap, box.size.width);
    while (height > box.size.height && scale > kSmallestScale) {
        scale *= kScaleStep;
        height = stackHeight(paragraphs, scale, gap, box.size.width);
    }
    // The distance a fitting block may move from the box centre: a box 300 high and a block of 200
    // leave 50 up or down.
    const float room = (box.size.height - height) / 2;
    const float centre = std::clamp(centreY, box.centre.y - room, box.centre.y + room);
    float top = centre + height / 2;
    for (sk::BitmapLabel* paragraph : paragraphs) {
        const float own = paragraph->getContentSize().height * scale;
        paragraph->setScale(scale);
        paragraph->setPosition(box.centre.x, top - own / 2);
        top -= own + gap * scale;
    }
}

void fitAreaText(sk::Label& label, float fontSize)
{
    const float areaHeight = label.label().getDimensions().height;
    label.setFontSize(fontSize);
    // Without a fixed area height there is nothing to fit into, and the requested size stays.
    if (areaHeight <= 0) return;
    auto tall = [&] {
        const sk::LabelTTF& text = label.label();
        return text.getLineHeight() * static_cast<float>(text.getLines().size()) > areaHeight;
    };
    float size = fontSize;
    // Starting from 20, this tries 18, 16, 14 and 12 at most.
    while (tall() && size > kSmallestFontSize) {
        size -= kFontSizeStep;
        label.setFontSize(size);
    }
}
