#pragma once
// Checks level tables against the rules the level run applies to them: which
// codes place something, which rows ever fire as the distance grows with the
// rows' role speeds, where bosses may stand, and what the star rule needs.

#include "content/CSVParse.h"
#include "content/LevelNumbers.h"

#include <string>
#include <vector>

enum class FindingKind {
    UnknownCode, // a lane code that places nothing and is not the empty-lane code
    NotANumber, // a cell that is missing or not a whole number, so it reads as something else
    EarlyRow, // distance 9 or less: the run ignores the row
    SkippedRow, // the integer part of the travelled distance never meets the row
    RoleSpeed, // 0 stops the run for good; a negative speed is ignored
    MisplacedBoss, // a boss in a regular level that is no boss level
    MissingBoss, // a boss level without a boss
    BossNotLast, // rows after a boss row
    LaneAfterBoss, // objects in the lanes after a boss, which are never placed
    NoHitPoints, // an enemy (rush enemies aside) with less than 1 hit point
    FewEnemies, // fewer than three counted enemies leave the star rule without a divisor
    Wall, // barriers in all five lanes of one row
    MissingTable, // a level without a table in the checked folders
    StrayFile, // a file that is no level table, a second table of a level, an unreadable folder
};

struct Finding {
    FindingKind kind;
    std::string file; // set by lintFolders
    unsigned line = 0; // 0: the table (or folder) as a whole
    std::string message;
};

struct TableReport {
    int level = 0;
    int rowCount = 0;
    int countedEnemies = 0; // enemy cells other than rush enemies, as the star rule counts them
    bool bossBattle = false;
    bool ends = false; // the simulated run reaches the end distance
    double playSeconds = 0; // scrolling time from the start to the end distance, boss battle not included
    std::vector<Finding> findings;
};

// Checks one loaded table of `level` (1..47).
TableReport lintLevelTable(const CSVParse& table, int level);

struct TableFile {
    std::string path;
    TableReport report;
};

struct FolderReport {
    std::vector<TableFile> tables; // in level order
    std::vector<Finding> findings; // of the folders, then of every table, in level order
};

// Checks every table file in the folders; each of the 47 levels needs exactly one.
FolderReport lintFolders(const std::vector<std::string>& folders);
