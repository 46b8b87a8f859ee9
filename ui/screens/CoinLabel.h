#pragma once
// The coin count of the role screens: shown as "%d", and checked once a second against the
// profile, with coin bursts when it changed.

#include "engine/base/Geometry.h"

#include <functional>

namespace sk {
class BitmapLabel;
class Node;
class ParticleSystem;
} // namespace sk

// Writes `value` with "%d"; nothing without a label.
void showCount(sk::BitmapLabel* label, int value);
// The number the label shows (0 for none).
int shownCount(const sk::BitmapLabel* label);
// When the profile's coins (at least 0) differ from the label: shows them and asks for three
// "particle/coin.plist" bursts, at the label and 100 to its left and right (design points).
void checkCoinCount(sk::BitmapLabel* label, const std::function<void(sk::Vec2)>& burst);
// A particle effect in `parent` at the design point `worldPoint`, removed when finished; null
// (and nothing added) without a parent or a readable file.
sk::ParticleSystem* addParticleAt(sk::Node* parent, const char* file, sk::Vec2 worldPoint);
