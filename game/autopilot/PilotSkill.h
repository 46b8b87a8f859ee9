#pragma once
// How well the pilot plays. The default is the full-skill pilot: it plans on what it
// sees in the same frame and aims exactly. A weaker player plans on the picture of some
// frames ago (it reacts late to what moves) and aims with a spread that drifts every few frames.

#include <cstdint>
#include <optional>
#include <string_view>

struct PilotSkill {
    int reactionFrames = 0; // plan on the picture of this many frames ago
    float aimNoise = 0; // points: the aim is off by up to this much on each axis
    uint32_t seed = 1; // the spread's own generator; the game's random numbers are never drawn

    bool isExact() const { return reactionFrames == 0 && aimNoise == 0; }
    // "pilot" (the default) or "weak" (150 ms late, 12 points of spread); empty for any other name.
    static std::optional<PilotSkill> named(std::string_view name);
};
