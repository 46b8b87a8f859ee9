// The collision passes' broad phase must answer exactly what testing every
// filed box would: the same slots, in the same order, on random scenes with
// boxes of all sizes, shared edges, gaps in the list and odd boxes.
#include "game/run/PlayFieldCollisionsGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Compares the collision grid with a plain loop over the same boxes, which serves as the reference
// answer. A scene is filed both in a list and in the grid, the grid is finished, and then query
// boxes are put to both; the slots must agree in number and order. One test does this on random
// scenes, the other on hand-picked boxes with NaN, infinite and negative values.
struct Filed {
    uint32_t slot;
    sk::Rect box;
};

// Hits come out in filing order, which in these tests is rising slot order, so the grid must
// return its slots sorted the same way and without duplicates.
std::vector<uint32_t> allPairs(const std::vector<Filed>& filed, const sk::Rect& box)
{
    std::vector<uint32_t> hits;
    for (const Filed& f : filed)
        if (f.box.intersectsRect(box)) hits.push_back(f.slot);
    return hits;
}

// Whole-point corners make shared edges common; a few boxes are far off, empty or huge.
sk::Rect randomBox(std::mt19937& random, float spanX, float spanY)
{
    // Three of the twenty kinds are special boxes, one in twenty each; the rest are ordinary,
    // though a side may still be 0.
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_real_distribution<float> x(-40, spanX + 40), y(-40, spanY + 40);
    std::uniform_int_distribution<int> side(0, 120);
    const auto round = [](float v) { return std::floor(v); };
    switch (kind(random)) {
    case 0: return { round(x(random)), round(y(random)), 0, 0 };
    case 1: return { x(random) * 50, y(random) * 50, 1, 1 };
    case 2: return { -100, -100, spanX + 200, 30 };
    default:
        // Braces evaluate their values left to right, so the draws keep a fixed order and a seed
        // repeats its scene.
        return { round(x(random)), round(y(random)), static_cast<float>(side(random)),
            static_cast<float>(side(random)) };
    }
}

TEST(CollisionGridTest, AnswersWhatTestingEveryBoxAnswersOnRandomScenes)
{
    struct Scene {
        int shots;
        float spanX, spanY;
    };
    // From no boxes to a thousand, then flat, narrow and tiny areas where many boxes crowd
    // together.
    const Scene scenes[] = { { 0, 640, 960 }, { 1, 640, 960 }, { 7, 640, 960 }, { 100, 640, 960 },
        { 1000, 640, 960 }, { 300, 640, 40 }, { 300, 20, 960 }, { 200, 1, 1 } };
    std::mt19937 random(19);
    // One grid serves all the scenes, so anything clear() left behind from a larger scene would
    // show up as extra slots in a smaller one.
    CollisionGrid grid;
    for (const Scene& scene : scenes) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Filed> filed;
            grid.clear();
            std::bernoulli_distribution gap(0.2);
            for (int s = 0; s < scene.shots; ++s) {
                // The slot number is still used up, so slots have holes and differ from positions
                // in the filed list.
                if (gap(random)) continue; // an empty slot of the list
                const Filed f { static_cast<uint32_t>(s), randomBox(random, scene.spanX, scene.spanY) };
                filed.push_back(f);
                grid.add(f.slot, f.box);
            }
            // Comes after the last add and before the first query.
            grid.finish();
            for (int q = 0; q < 50; ++q) {
                const sk::Rect box = randomBox(random, scene.spanX, scene.spanY);
                ASSERT_EQ(grid.touching(box), allPairs(filed, box))
                    << scene.shots << " shots, box " << box.origin.x << "," << box.origin.y << " "
                    << box.size.width << "x" << box.size.height;
            }
        }
    }
}

TEST(CollisionGridTest, OddBoxesAnswerAsThePlainTestDoes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Box 3 has its right edge at -inf + inf, which is NaN. Comparisons with NaN are false, so the
    // expected answer is whatever intersectsRect makes of it, not a fixed list.
    const std::vector<Filed> filed = { { 0, { 10, 10, 20, 20 } }, { 1, { nan, 5, 10, 10 } },
        { 2, { 50, 50, -30, -30 } }, { 3, { -inf, 0, inf, 10 } }, { 4, { 30, 30, 5, 5 } },
        { 5, { 100, 100, 10, 10 } } };
    CollisionGrid grid;
    for (const Filed& f : filed)
        grid.add(f.slot, f.box);
    grid.finish();
    // The first query meets box 0 only at the corner (10, 10); the second is an empty box on a
    // corner shared by boxes 0 and 4.
    const sk::Rect queries[] = { { 0, 0, 10, 10 }, { 30, 30, 0, 0 }, { nan, nan, 1, 1 }, { 25, 25, -5, 10 },
        { 0, 0, inf, inf }, { 200, 200, 1, 1 } };
    for (const sk::Rect& box : queries)
        EXPECT_EQ(grid.touching(box), allPairs(filed, box)) << box.origin.x << "," << box.origin.y;
}

} // namespace
