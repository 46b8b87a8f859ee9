/*
 * Keeps the volleys as constant tables of shots and computes where a shot's flight ends. The
 * caller takes a volley's shots, adds each offset to the boss's position and passes that start to
 * volleyTarget. Nothing is remembered between calls.
 */
#include "game/boss/BossVolleys.h"

#include <array>

namespace {

using Flight = VolleyShot::Flight;

// With the flight time fixed at 1.8 s, distance sets speed: 1200 points give about 667 points a
// second. A Down shot from y = 750 covers 850 points, about 472 a second.
constexpr float kAimedDistance = 1200;
constexpr float kBottom = -100;
constexpr sk::Vec2 kRight { 50, 0 };
constexpr sk::Vec2 kLeft { -50, 0 };

constexpr VolleyShot along(sk::Vec2 direction, sk::Vec2 offset = {})
{
    return { offset, Flight::Along, direction };
}

constexpr VolleyShot kV1[] = { { {}, Flight::Down, {} } };
constexpr VolleyShot kM1[] = { { {}, Flight::AtRole, {} } };
constexpr VolleyShot kV2[] = { { kRight, Flight::Down, {} }, { kLeft, Flight::Down, {} } };
constexpr VolleyShot kM2[] = { { kRight, Flight::AtRole, {} }, { kLeft, Flight::AtRole, {} } };
constexpr VolleyShot kA2[] = { along({ 0.3f, -1 }, kRight), along({ -0.3f, -1 }, kLeft) };
constexpr VolleyShot kL4[]
    = { along({ -1, -0.0001f }), along({ -1, -0.6f }), along({ -0.6f, -1 }), along({ -0.0001f, -1 }) };
constexpr VolleyShot kR4[]
    = { along({ 1, -0.0001f }), along({ 1, -0.6f }), along({ 0.6f, -1 }), along({ 0.0001f, -1 }) };
constexpr VolleyShot kA4[]
    = { along({ 0.3f, -1 }), along({ -0.3f, -1 }), along({ 0.6f, -1 }), along({ -0.6f, -1 }) };
// A fan over the lower half-plane, from right to left.
constexpr VolleyShot kC7[] = { along({ 1, -0.0001f }), along({ 1, -0.6f }), along({ 0.6f, -1 }),
    along({ 0.0001f, -1 }), along({ -0.6f, -1 }), along({ -1, -0.6f }), along({ -1, -0.0001f }) };

// Indexed by the value of BossVolley, so the order must match the enum.
constexpr std::array<std::span<const VolleyShot>, 9> kVolleys { kV1, kM1, kV2, kM2, kA2, kL4, kR4, kA4, kC7 };

} // namespace

std::span<const VolleyShot> volleyShots(BossVolley volley)
{
    return kVolleys[static_cast<size_t>(volley)];
}

sk::Vec2 volleyTarget(const VolleyShot& shot, sk::Vec2 start, sk::Vec2 rolePosition)
{
    switch (shot.flight) {
    case Flight::Down:
        return { start.x, kBottom };
    case Flight::AtRole:
        // The target lies beyond the role: from (320, 750) with the role at (320, 150) it is (320,
        // -450).
        return start + (rolePosition - start).normalized() * kAimedDistance;
    case Flight::Along:
        // Normalizing makes the table's vector lengths irrelevant: { 0.3, -1 } ends about 345
        // points to the side and 1149 down.
        return start + shot.direction.normalized() * kAimedDistance;
    }
    return start;
}
