#pragma once
// The broad phase of the collision passes: the boxes of one entity list, taken
// once per pass and filed in horizontal bands sorted by their left edge, so a
// query looks only at the boxes near it instead of the whole list. A query
// answers exactly the slots whose boxes intersect the asked box (as
// sk::Rect::intersectsRect tells), in the list's order, so a pass walking them
// does what walking the whole list would.

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

class CollisionGrid {
public:
    CollisionGrid();

    // Starts a new filing; then add() every entity's box with its slot, then finish().
    void clear();
    void add(uint32_t slot, const sk::Rect& box);
    void finish();

    // The filed slots whose boxes intersect `box`, ascending; valid until the next query.
    const std::vector<uint32_t>& touching(const sk::Rect& box);

private:
    static constexpr int kBands = 16;

    struct Entry {
        sk::Rect box;
        uint32_t slot;
        int band = 0;
    };
    int bandOf(float minY) const;

    std::vector<Entry> entries_; // by band, then by left edge
    std::vector<Entry> loose_; // boxes no band can hold (not finite, negative size): always tested
    std::vector<uint32_t> found_;
    std::array<uint32_t, kBands + 1> bandStart_ {};
    float originY_ = 0;
    float bandHeight_ = 1;
    float widest_ = 0;
    float tallest_ = 0;
};
