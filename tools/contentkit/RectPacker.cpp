/*
 * Packs rectangles by trying a range of texture widths and keeping the result with the smallest
 * area. Each attempt places the pieces in one fixed order, tallest first, and keeps a list of free
 * rectangles that may overlap one another. After a piece is placed, that list is cut and cleared
 * of redundant entries before the next piece looks for room.
 */
#include "tools/contentkit/RectPacker.h"

#include <algorithm>
#include <numeric>

namespace contentkit {

namespace {

bool contains(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w
        && inner.y + inner.h <= outer.y + outer.h;
}

// Strict comparisons: rectangles that just share an edge don't overlap.
bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Cuts `used` out of every free rectangle, keeping the maximal remainders.
void splitFree(std::vector<Rect>& free, const Rect& used)
{
    std::vector<Rect> next;
    for (const Rect& f : free) {
        if (!overlaps(f, used)) {
            next.push_back(f);
            continue;
        }
        // Up to four remainders, each taking the full height or width of f, so they overlap at the
        // corners. Cutting 4 × 4 from the top left of a 10 × 10 rectangle leaves a 6 × 10 strip on
        // the right and a 10 × 6 strip below.
        if (used.x > f.x) next.push_back({ f.x, f.y, used.x - f.x, f.h });
        if (used.x + used.w < f.x + f.w)
            next.push_back({ used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h });
        if (used.y > f.y) next.push_back({ f.x, f.y, f.w, used.y - f.y });
        if (used.y + used.h < f.y + f.h)
            next.push_back({ f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h });
    }
    free.clear();
    for (size_t i = 0; i < next.size(); ++i) {
        bool redundant = false;
        for (size_t j = 0; j < next.size() && !redundant; ++j) {
            if (i == j || !contains(next[j], next[i])) continue;
            // Of two equal rectangles keep the first one.
            redundant = !(next[i] == next[j]) || j < i;
        }
        if (!redundant) free.push_back(next[i]);
    }
}

// Packs into a bin of width × height; returns the used height (border included) or -1.
int packInto(const std::vector<Rect>& sizes, const std::vector<size_t>& order, int width, int height,
    int padding, std::vector<Rect>& placed)
{
    // The left and top border is taken off here, and each piece brings its own padding on the
    // right and bottom. With width 64 and padding 2, 62 pixels are free, so a 60-pixel piece just
    // fits with 2 on either side.
    std::vector<Rect> free { { padding, padding, width - padding, height - padding } };
    int usedHeight = 0;
    for (size_t index : order) {
        const int w = sizes[index].w + padding;
        const int h = sizes[index].h + padding;
        const Rect* best = nullptr;
        for (const Rect& f : free) {
            if (f.w < w || f.h < h) continue;
            // Takes the smallest y, then the smallest x.
            if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = &f;
        }
        if (!best) return -1;
        // A copy, because best points into free, which splitFree rebuilds.
        const Rect used { best->x, best->y, w, h };
        // Stored under the input index, not the packing order, so results line up with sizes.
        placed[index] = { used.x, used.y, sizes[index].w, sizes[index].h };
        usedHeight = std::max(usedHeight, used.y + used.h);
        splitFree(free, used);
    }
    return usedHeight;
}

int nextPowerOfTwo(int v)
{
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

} // namespace

std::optional<PackResult> packRects(const std::vector<Rect>& sizes, const PackOptions& options)
{
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t { 0 });
    // Tall and wide pieces first; the stable sort keeps equal sizes in input order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Rect& ra = sizes[a];
        const Rect& rb = sizes[b];
        if (ra.h != rb.h) return ra.h > rb.h;
        return ra.w > rb.w;
    });
    // Narrower textures can't hold the widest piece, so the search starts here. The 1 covers an
    // empty input, which yields a 1 × 1 result.
    int widest = 1;
    for (const Rect& r : sizes)
        widest = std::max(widest, r.w + 2 * options.padding);

    std::optional<PackResult> best;
    std::vector<Rect> placed(sizes.size());
    // Zero means doubling the width; otherwise it grows by 4 pixels a try.
    const int step = options.powerOfTwo ? 0 : 4;
    for (int width = options.powerOfTwo ? nextPowerOfTwo(widest) : widest; width <= options.maxSide;
         width = step ? width + step : width * 2) {
        const int used = packInto(sizes, order, width, options.maxSide, options.padding, placed);
        // Too narrow for the height limit; a wider try may still work. Entries left in placed are
        // overwritten by the next full success.
        if (used < 0) continue;
        const int height = std::max(1, options.powerOfTwo ? nextPowerOfTwo(used) : used);
        // Smallest area; of equal areas the squarer texture.
        const long long area = static_cast<long long>(width) * height;
        const long long bestArea = best ? static_cast<long long>(best->width) * best->height : 0;
        if (!best || area < bestArea
            || (area == bestArea && std::max(width, height) < std::max(best->width, best->height)))
            best = PackResult { width, height, placed };
    }
    return best;
}

} // namespace contentkit
