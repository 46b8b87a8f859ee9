#pragma once
// The level-run pilot's kill estimate: whether the role, her shots and her
// pets can bring an enemy down before it reaches her, and how late she may
// take her place under it for that.

#include "engine/base/Geometry.h"

#include <limits>

class Enemy;
class GameLayer;

namespace autopilot {

// The hit points a frame the role and her pets deal, read from the run.
struct Firepower {
    float shotDamage = 0; // of one role shot
    float shotFrames = std::numeric_limits<float>::infinity(); // between role shots
    float shotSpeed = 0; // points a frame
    float sideShot = 0; // while powering the role fires two shots this far left and right of her
    // Pet shots flying straight up from beside the role.
    struct Straight {
        float offset = 0; // of the pet from the role
        float damage = 0; // a frame
    };
    Straight straight[2];
    float homingBombs = 0; // a frame, the bomb pet's homing blasts, spread over the enemies
    float bombBlast = 0; // one homing bomb's damage
    float lightStrikes = 0; // a frame, the light pet's strikes on enemies within its reach
    float lightReach = 0;
};

Firepower firepowerOf(const GameLayer& run);

// The role as a plan flies her: from her box now, after `hold` frames, toward
// a height `climb` points off at `step` points a frame, while the world moves
// down `scroll`.
struct RoleFlight {
    sk::Rect box;
    float climb = 0;
    float step = 0;
    float scroll = 0;
    float hold = 0;

    // How far she has risen after `t` frames (negative when dropping).
    float liftAt(float t) const;
    // Frames until a point `gap` above a point of hers, falling at `fall`, comes level with it.
    float framesToMeet(float gap, float fall) const;
};

// Where the role must be to kill an enemy: under it from `latestStart` (frames
// from now) on at the latest, with her centre in [bandLo, bandHi].
struct KillChance {
    bool killable = false;
    float latestStart = 0;
    float bandLo = 0;
    float bandHi = 0;
};

KillChance killChance(
    const GameLayer& run, const Firepower& fire, const Enemy& enemy, const RoleFlight& role);

} // namespace autopilot
