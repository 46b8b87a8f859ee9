/*
 * Finds which of a set of boxes intersect an asked box without testing them all. add() puts
 * ordinary boxes apart from those with unusable numbers; finish() then measures the ordinary ones,
 * cuts the range of their lower edges into bands and sorts them. touching() searches only the
 * bands and left edges where a hit can lie and lets the exact test decide. The band starts come
 * from finish(), so it must run after the last add() and before the first query.
 */
#include "game/run/PlayFieldCollisionsGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr size_t kCapacity = 512; // slots filed without reallocating

// A NaN would break the ordering std::sort relies on, and a negative size would spoil the reach
// taken from the widest and tallest box.
bool isPlain(const sk::Rect& box)
{
    return std::isfinite(box.origin.x) && std::isfinite(box.origin.y) && std::isfinite(box.size.width)
        && std::isfinite(box.size.height) && box.size.width >= 0 && box.size.height >= 0;
}

// Reach widened by a point and a relative step so rounding in the query's sums
// never drops a box that touches; the exact test decides.
float widened(float reach)
{
    // A reach of 40 becomes about 41.0004.
    return reach * (1 + 1e-5f) + 1;
}

} // namespace

CollisionGrid::CollisionGrid()
{
    entries_.reserve(kCapacity);
    loose_.reserve(kCapacity);
    found_.reserve(kCapacity);
}

void CollisionGrid::clear()
{
    entries_.clear();
    loose_.clear();
}

void CollisionGrid::add(uint32_t slot, const sk::Rect& box)
{
    (isPlain(box) ? entries_ : loose_).push_back({ box, slot });
}

// With edges from 100 to 900 a band is 50 high, so 430 falls in band 6. The topmost edge computes
// to 16 and is clamped to 15, as are query edges beyond the range. The clamp comes before the cast
// because converting a float too large for int is undefined.
int CollisionGrid::bandOf(float minY) const
{
    const float band = std::floor((minY - originY_) / bandHeight_);
    return static_cast<int>(std::clamp(band, 0.0f, static_cast<float>(kBands - 1)));
}

void CollisionGrid::finish()
{
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    widest_ = tallest_ = 0;
    for (const Entry& e : entries_) {
        lowest = std::min(lowest, e.box.getMinY());
        highest = std::max(highest, e.box.getMinY());
        widest_ = std::max(widest_, e.box.size.width);
        tallest_ = std::max(tallest_, e.box.size.height);
    }
    originY_ = entries_.empty() ? 0 : lowest;
    // At least 1, so boxes that share one lower edge do not cause a division by zero in bandOf.
    bandHeight_ = entries_.empty() ? 1 : std::max(1.0f, (highest - lowest) / kBands);
    bandStart_.fill(0);
    for (Entry& e : entries_) {
        e.band = bandOf(e.box.getMinY());
        // Counts go one place up so that the running sum turns them into starts: bands holding 2,
        // 0 and 3 boxes give 0, 2, 2, 5, and band b spans bandStart_[b] to bandStart_[b + 1].
        ++bandStart_[e.band + 1];
    }
    for (int band = 0; band < kBands; ++band)
        bandStart_[band + 1] += bandStart_[band];
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.band != b.band ? a.band < b.band : a.box.getMinX() < b.box.getMinX();
    });
}

const std::vector<uint32_t>& CollisionGrid::touching(const sk::Rect& box)
{
    std::vector<uint32_t>& out = found_;
    out.clear();
    if (!isPlain(box)) {
        // A box with a NaN edge intersects everything, as the plain test says.
        for (const Entry& e : entries_)
            if (e.box.intersectsRect(box)) out.push_back(e.slot);
    } else {
        // Entries are sorted by left edge alone, so the search must begin a full widest box to the
        // left of the asked one, or a wide box reaching in from there would be lost. The first
        // band is lowered by the tallest box for the same reason.
        const float fromX = box.getMinX() - widened(widest_);
        const int firstBand = bandOf(box.getMinY() - widened(tallest_));
        const int lastBand = bandOf(box.getMaxY() + 1);
        for (int band = firstBand; band <= lastBand; ++band) {
            const auto begin = entries_.begin() + bandStart_[band];
            const auto end = entries_.begin() + bandStart_[band + 1];
            auto e = std::lower_bound(
                begin, end, fromX, [](const Entry& entry, float x) { return entry.box.getMinX() < x; });
            for (; e != end && e->box.getMinX() <= box.getMaxX() + 1; ++e)
                if (e->box.intersectsRect(box)) out.push_back(e->slot);
        }
    }
    for (const Entry& e : loose_)
        if (e.box.intersectsRect(box)) out.push_back(e.slot);
    // Hits were gathered band by band, so they are sorted back into slot order.
    std::sort(out.begin(), out.end());
    return out;
}
