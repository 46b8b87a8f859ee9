#pragma once
// "progress.png": four stacked panels over the simulation, drawn pixel by pixel.
//  1. attempts per level (bars: green passed, red not passed; bonus levels at the right);
//  2. the level flown in each run (dots: green passed, red failed);
//  3. coins after each run's rewards and spending (blue) and before its run (grey);
//  4. the flying role's level (orange) and the two pets' levels (purple, violet) per run.
// Each panel's top value is printed in its upper left corner.

#include "tools/progress-sim/ProgressTables.h"

#include <string>

bool writeProgressPlot(
    const std::string& path, const Simulation& sim, const std::vector<LevelProgress>& levels);
