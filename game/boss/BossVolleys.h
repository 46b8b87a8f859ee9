#pragma once
// Where the shots of each boss volley start and where their 1.8 s flight ends.

#include "engine/base/Geometry.h"
#include "game/boss/BossScript.h"

#include <span>

struct VolleyShot {
    enum class Flight {
        Down, // straight down to y = -100
        AtRole, // 1200 points toward the role's position at the moment of firing
        Along, // 1200 points along `direction`
    };
    sk::Vec2 offset; // start, from the boss's position
    Flight flight = Flight::Down;
    sk::Vec2 direction;
};

inline constexpr float kVolleyFlightSeconds = 1.8f;

// The shots of a volley, in the order they are fired.
std::span<const VolleyShot> volleyShots(BossVolley volley);

// The end of a shot's flight from `start`.
sk::Vec2 volleyTarget(const VolleyShot& shot, sk::Vec2 start, sk::Vec2 rolePosition);
