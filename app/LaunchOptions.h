#pragma once
// How the host asks the game to start. The phone starts with the defaults; the
// desktop host fills them from its command line (--level, --autoplay).

#include "game/autopilot/PilotSkill.h"

#include <optional>

struct LaunchOptions {
    std::optional<int> level; // start straight into the run of this level
    bool autoplay = false; // the built-in pilot flies that run
    PilotSkill pilotSkill {}; // how well it flies
};
