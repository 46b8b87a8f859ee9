#pragma once
// One run of the game host as a separate process, headless, on the simulated
// player's data directory, and what its run report says.

#include <cstdint>
#include <string>
#include <vector>

struct RunOutcome {
    bool started = false; // the host ran and wrote a report
    bool passed = false;
    int stars = 0;
    int kills = 0; // enemies shot down (the stars follow their share of the level's)
    int coins = 0; // picked up during the run
    uint64_t frames = 0;
    bool packDownloaded = false;
};

struct HostCall {
    std::string host; // the skylark2 binary
    std::string dataDir;
    std::string deviceId;
    std::string log; // the host's output is appended here
    int64_t time = 0; // the game clock at launch
};

// The pilot flies `level` at the named skill (--pilot-skill) with `pilotSeed`.
RunOutcome flyLevel(const HostCall& call, int level, const std::string& skill, uint32_t pilotSeed);
// Launches the host for the level-pack download as the map's offer starts it; true once
// the report says the pack is in place.
bool downloadPack(const HostCall& call);
