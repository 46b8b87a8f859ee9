#pragma once
// One level table drawn as a tall strip: the scroll from the start (bottom) to the end
// distance (top), every row's objects as their first in-game frame at their lane and
// distance, a mark every 100 m, role speed changes at the right edge, rush-enemy rows
// and the boss row as bands, lint findings as red lines, and a header with the play time
// and the counted enemies.

#include "content/CSVParse.h"
#include "tools/level-lint/LevelLint.h"

#include <string>

struct StripArt {
    std::string enemySheet; // plist of the enemy frames the level run loads for the level
};

// Draws the strip of `table` (already loaded) with `report` (its lint result) and writes it
// as a PNG to `path`; false when the picture cannot be written.
bool writeLevelStrip(
    const CSVParse& table, const TableReport& report, const StripArt& art, const std::string& path);
