#pragma once
// The host's command line (the flags table in the README). Anything else is an
// error: the host prints the usage and exits with status 2.

#include "engine/base/Geometry.h"
#include "game/autopilot/PilotSkill.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// The drawing backend: OpenGL ES 2.0, or SDL's renderer (in memory headless).
enum class RendererChoice { Gl, Software };

struct CommandLine {
    bool headless = false;
    std::optional<uint64_t> frames; // run this many frames, then exit; otherwise until the game ends
    std::optional<int64_t> time; // start the game clock here (seconds since the epoch)
    std::string dataDir; // writable directory; empty for the default
    std::string assetsArchive; // read the game's files from this APK-shaped zip; empty: assets/
    sk::Size frameSize { 640, 960 }; // pixels
    std::string deviceId; // empty: the platform side's own stable id
    std::string screenshot; // write the last frame here as a PNG; empty for none
    std::string report; // write the run report here at exit; empty for none
    std::optional<std::string> analyticsUrl;
    std::optional<std::string> redemptionUrl;
    std::optional<std::string> contentUrl;
    std::optional<int> level; // 1..48
    bool autoplay = false;
    PilotSkill pilotSkill; // --pilot-skill, --pilot-seed
    bool downloadPack = false; // start the level-pack download at launch
    std::optional<double> battleSeconds; // end this long after a boss battle opens
    std::string frameTimes; // write each headless frame's logic time here; empty for none
    bool help = false; // print the usage and exit
    std::string record; // --record FILE: write every input and state checkpoints here
    std::string replay; // --replay FILE: play a recorded run back and check it
    std::string journey; // --journey FILE: walk the game through the file's steps
    std::string screenshotEachStep; // a picture of each journey step in this directory
    std::optional<RendererChoice> renderer; // empty: gl in a window, software headless
};

struct ParseResult {
    std::optional<CommandLine> options; // empty when the arguments are wrong
    std::string error; // why, for the user
};

// `args` excludes the program name.
ParseResult parseCommandLine(const std::vector<std::string>& args);
const char* usageText();
// --renderer, or the default for the way the host runs.
RendererChoice rendererFor(const CommandLine& options);
// --battle-seconds in whole frames, if given.
std::optional<uint64_t> battleFrames(const CommandLine& options);

} // namespace desktop
