#pragma once
// The level-up effect of the role upgrades: the armature "levelup" from
// "levelup/levelup.ExportJson", resting invisible in the middle of the screen until played.

#include "engine/scene/Node.h"

inline constexpr int kLevelupEffectTag = 20004;

// Adds the effect to `parent` (z 4, tag 20004); nothing when its file cannot be loaded.
void addLevelupEffect(sk::Node* parent);
// Plays the effect of `parent` once, and "music/levelup.mp3" while the sound is on.
void playLevelupEffect(sk::Node* parent);
