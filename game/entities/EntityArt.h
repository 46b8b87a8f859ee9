#pragma once
// Pictures of the entities: sheets, frames by name, numbered frame animations
// and the small effect sprites the entities carry.

#include "engine/actions/Animate.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace EntityArt {

// Loads a sheet's frames into the frame cache (once); false when it cannot be read.
bool loadSheet(const std::string& plist);

// `stem` followed by `format` filled with n, e.g. ("coin_big_", "%d.png", 3) -> "coin_big_3.png".
std::string numberedFrameName(const std::string& stem, const char* format, int n);

// Frames `first` .. `first + count - 1` named as above, `delay` seconds each,
// played once; null when any frame is missing.
sk::RefPtr<sk::Animation> numberedAnimation(
    const std::string& stem, const char* format, int first, int count, float delay);

// The animation looping for ever.
sk::RefPtr<sk::Action> forever(sk::Animation* animation);

// A sprite of a cached frame at `position`, or null when the frame is missing.
sk::RefPtr<sk::Sprite> effectSprite(const char* frameName, sk::Vec2 position);

// An action that turns its node 180 degrees per second, for ever.
sk::RefPtr<sk::Action> spinning();

// The magnet ring's beat: out to scale 1.5 at once, back to 0.01 in 1 s, for ever.
sk::RefPtr<sk::Action> magnetRingBeat();

} // namespace EntityArt
