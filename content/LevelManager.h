#pragma once
// Level progress (the highest unlocked level, saved; the level being played)
// and the rows of the loaded level table, handed out by travelled distance.

#include "content/CSVParse.h"
#include "content/LevelConfig.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class LevelManager : public sk::Ref {
public:
    static LevelManager* sharedLevelManager();
    static void purgeLevelManager();

    int getAvailableLevel() const { return availableLevel; }
    // Accepted for 1..42; written to the store and flushed at once.
    void setAvailableLevel(int level);
    int getCurrentLevel() const { return currentLevel; }
    // Accepted for 1..48; not saved.
    void setCurrentLevel(int level);

    // Loads "config/<stem>" of `level` (1..47); returns the row count, or 0 with
    // the previous table kept when the level is out of range or the file is missing.
    int loadLevelConfig(int level);
    std::vector<LevelConfig> getLevelConfig() const { return levelConfigs; }
    // The first unfired row at exactly `distance` (> 0), removed from the table;
    // otherwise an all-zero row without enemies.
    LevelConfig getLevelConfigByDistance(int distance);

    int getLevelDistance() const { return levelDistance; }
    // Enemies of the loaded table, rush enemies not counted; may be below 3 or 0.
    int getLevelEnemyCount() const { return levelEnemyCount; }
    // Stars for a run that killed `killCount` enemies: 1 below a third of the
    // counted enemies, 2 from a third, 3 from two thirds. A table with fewer than
    // three counted enemies uses a divisor of 1 instead of 0.
    int getStarsForKills(int killCount) const;

    // Reads the saved progress; use sharedLevelManager() instead.
    LevelManager();

private:
    void readRow(unsigned row, LevelConfig& config);

    std::string deviceID;
    int availableLevel = 1;
    int currentLevel = 1;
    int levelDistance = 0;
    int levelEnemyCount = 0;
    std::vector<LevelConfig> levelConfigs;
    CSVParse csvParse;
};
