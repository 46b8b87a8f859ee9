#pragma once
// The simulated player: from a fresh install it plays the highest open level (or a bonus
// level whose gate has opened and which it has not passed yet), retries a failed level,
// and between runs takes the maps' rewards and spends its coins. A day of play is
// kRunsPerDay runs; the next day starts just over 24 hours after the last launch, so
// the daily reward is due again.

#include "tools/progress-sim/ProfileVisit.h"
#include "tools/progress-sim/Spending.h"

#include <cstdint>
#include <string>
#include <vector>

struct SimulationSettings {
    std::string host; // the skylark2 binary
    std::string outDir; // tables, plot, the host's log and the player's data directory
    uint32_t seed = 1; // sets the start time (the game's draws follow the clock) and the pilot's seed
    std::string skill = "pilot"; // --pilot-skill
    Strategy strategy = Strategy::Balanced;
    int untilLevel = 42; // stop once this regular level is passed...
    bool bonusLevels = true; // ...and every bonus level below it whose gate opened
    int runBudget = 400;
    // Spending stops once this level is passed (0: never), to see whether the next levels
    // can be passed on what the player had by then.
    int spendUntilLevel = 0;
};

// One run of the game.
struct RunRecord {
    int run = 0; // 1-based
    int day = 1;
    int level = 0;
    int attempt = 0; // at this level, 1 for the first try
    bool passed = false;
    int stars = 0;
    int kills = 0;
    int runCoins = 0; // picked up in the run
    int mapCoins = 0; // taken on the maps right after it (rewards, daily reward, achievements)
    int spent = 0; // spent right after it
    ProfileSnapshot before; // as the run started
    ProfileSnapshot after; // after the rewards and the spending that followed it
};

struct Simulation {
    std::vector<RunRecord> runs;
    int highestPassed = 0; // highest regular level passed
    bool reachedTarget = false;
    bool failed = false; // the host could not be run
};

Simulation simulate(const SimulationSettings& settings);
