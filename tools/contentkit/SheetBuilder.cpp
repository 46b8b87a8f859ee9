/*
 * Builds a texture sheet: frames are sorted by name, trimmed to their visible part, packed, then
 * copied into one texture with a record of how each maps back to its source. The sorted frames,
 * their trims and the packed places share one index, so their order must not change between the
 * steps.
 */
#include "tools/contentkit/SheetBuilder.h"

#include <algorithm>

namespace contentkit {

namespace {

// Grows [start, start + length) by one inside [0, full) when 2·start + length − full is odd.
void evenCentre(int& start, int& length, int full)
{
    // For full 10, start 2 and length 5 the sum is -1, so length becomes 6. A span ending at the
    // edge moves its start back instead; start is then at least 1, since a span filling the whole
    // side is already even.
    if ((2 * start + length - full) % 2 == 0) return;
    if (start + length < full)
        ++length;
    else {
        --start;
        ++length;
    }
}

} // namespace

Rect trimRect(const Image& image)
{
    Rect r = opaqueBounds(image);
    if (r.w == 0) {
        // One pixel for odd sides and two for even ones, so the piece can be centred exactly.
        const int w = 2 - image.width % 2, h = 2 - image.height % 2;
        r = { (image.width - w) / 2, (image.height - h) / 2, w, h };
    }
    evenCentre(r.x, r.w, image.width);
    evenCentre(r.y, r.h, image.height);
    return r;
}

std::optional<Sheet> buildSheet(const std::vector<SourceFrame>& frames, const PackOptions& options)
{
    std::vector<const SourceFrame*> sorted;
    for (const SourceFrame& f : frames)
        sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    // Equal names are neighbours after sorting.
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i]->name == sorted[i - 1]->name) return std::nullopt;
    }

    std::vector<Rect> trims;
    for (const SourceFrame* f : sorted)
        trims.push_back(trimRect(f->image));
    const auto packed = packRects(trims, options);
    if (!packed) return std::nullopt;

    Sheet sheet { Image(packed->width, packed->height), {} };
    for (size_t i = 0; i < sorted.size(); ++i) {
        const Image& source = sorted[i]->image;
        const Rect& t = trims[i];
        const Rect& at = packed->placed[i];
        blit(sheet.texture, crop(source, t), at.x, at.y);
        // Both divisions are exact thanks to trimRect. With a side of 10, a trim at 3 of length 6
        // gives offsetX 1 but offsetY -1, as y points up.
        sheet.frames.push_back({ sorted[i]->name, at, (2 * t.x + t.w - source.width) / 2,
            (source.height - 2 * t.y - t.h) / 2, source.width, source.height });
    }
    return sheet;
}

} // namespace contentkit
