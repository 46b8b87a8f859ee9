#pragma once
// What the simulated player takes on the level-select maps between runs: the daily
// reward when it is due, every one-off map reward that is ready and every achievement
// reward reached. The rewards and gates are the maps' own (MapDescription); the profile
// must be open (ProfileVisit).

#include <vector>

struct MapVisit {
    int coins = 0; // coins taken in all
    bool dailyReward = false; // the daily reward was paid
    std::vector<int> openBonusLevels; // levels behind the bonus gates the stars open
};

// `secondMap`: the level pack is installed, so the second map can be entered.
MapVisit visitMaps(bool secondMap);
