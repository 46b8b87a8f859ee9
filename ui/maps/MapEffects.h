#pragma once
// The moving parts of the level-select maps: the map-switch arrows, the hint finger, the
// achievement bubble, the current-level marker and the coin bursts.

#include "engine/ui/ScrollView.h"
#include "ui/maps/MapDescription.h"

namespace MapEffects {

inline constexpr int kFirstArrowTag = 20002;
inline constexpr int kSecondArrowTag = 20003;
inline constexpr int kFingerTag = 10105;
inline constexpr const char* kFingerPicture = "ui/finger.png";

// Two arrows from "ui/switch.png" at x 320 in the scroll view (z 2), running for ever.
void addSwitchArrows(sk::ScrollView& scrollView, const SwitchArrows& arrows);
// A finger below `button`'s lower-left corner, bobbing for ever.
void showFinger(sk::Node& button);
void startBubble(sk::Node& bubble);
void stopBubble(sk::Node& bubble);
// The newest playable level's button breathes, the pointer bobs and the glow turns.
void animateCurrentLevel(sk::Node& button, sk::Node& pointer, sk::Node& glow);
// A coin burst at `position` of `parent`; it removes itself when done.
void playCoinBurst(sk::Node& parent, sk::Vec2 position);

} // namespace MapEffects
