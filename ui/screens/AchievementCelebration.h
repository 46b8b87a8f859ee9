#pragma once
// The celebration of a collected achievement reward: coins flying on curved paths to the
// coin counter, and fireworks. Their random choices come from the 48-bit generator, reseeded
// from the clock before each draw, as every draw of the game's screens does.

#include "engine/base/Geometry.h"

namespace sk {
class Node;
}

// The coin counter the coins fly to, in design points.
inline constexpr sk::Vec2 kCoinCounterPoint { 528, 918 };

// Coins that fly for a reward: 3 to 5 at random below 500 coins, otherwise one per 100.
int flyingCoinCount(int reward);
// `count` coin sprites fly from `start` (in `parent`'s space) to the coin counter in 1.0 s,
// each first swinging 50 to 140 points down and to one side; each is removed when it lands.
void flyCoins(sk::Node* parent, sk::Vec2 start, int count);
// One firework at a random place over the lower screen, in one of five colours, with one of
// the three firework sounds when sound is on.
void launchFirework(sk::Node* parent);
