#pragma once
// The simulation written out: every run ("runs.csv"), one row per level ("levels.csv",
// "levels.md") and the summary line.

#include "tools/progress-sim/Simulator.h"

#include <string>
#include <vector>

// One level as the player went through it.
struct LevelProgress {
    int level = 0;
    int attempts = 0;
    bool passed = false;
    int stars = 0; // of the passing run
    int firstRun = 0; // run number of the first attempt
    int coinsBefore = 0; // as the first attempt started
    int coinsAfter = 0; // after the last attempt, its rewards and spending
    int roleLevel = 0; // as the last attempt started
    std::array<int, 2> petLevels {};
};

std::vector<LevelProgress> levelProgress(const Simulation& sim);
bool writeTables(const std::string& dir, const Simulation& sim, const std::vector<LevelProgress>& levels);
// "reached level L in R runs; most attempts at one level: A (level K)"
std::string summaryLine(const Simulation& sim, const std::vector<LevelProgress>& levels);
