#pragma once
// Effects the pet and achievement screens share: particle systems that remove themselves
// when they have finished, and the three coin bursts that greet a changed coin count.

#include "engine/base/Geometry.h"
#include "engine/fx/ParticleSystem.h"

namespace sk {
class Node;
}

inline constexpr const char* kCoinBurstParticle = "particle/coin.plist";

// Adds the effect `plistFile` at `position` to `parent` above its widgets; null when the file
// cannot be read (nothing is added then).
sk::ParticleSystem* addSelfRemovingParticle(sk::Node* parent, const char* plistFile, sk::Vec2 position);
// Three coin bursts: at `centre` and 100 points to its left and right.
void playCoinBursts(sk::Node* parent, sk::Vec2 centre);
