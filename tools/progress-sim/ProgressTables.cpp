/*
 * Folds the runs into one record per level and writes runs and levels out as text. levelProgress()
 * comes first, since writeTables() and summaryLine() take its result for the per-level part and
 * read the runs from the Simulation itself. The CSV and Markdown level tables share their cells
 * and header and join them with different separators.
 */
#include "tools/progress-sim/ProgressTables.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace {

// Nothing is quoted or escaped, so a cell must not contain the separator; the callers pass numbers
// and fixed words.
std::string row(const std::vector<std::string>& cells, const std::string& separator)
{
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i)
        out += (i ? separator : "") + cells[i];
    return out;
}

// The cells must stay in the order of kLevelHeader.
std::vector<std::string> levelCells(const LevelProgress& p)
{
    return { std::to_string(p.level), std::to_string(p.attempts), p.passed ? "yes" : "no",
        std::to_string(p.stars), std::to_string(p.firstRun), std::to_string(p.coinsBefore),
        std::to_string(p.coinsAfter), std::to_string(p.roleLevel), std::to_string(p.petLevels[0]),
        std::to_string(p.petLevels[1]) };
}

const std::vector<std::string> kLevelHeader = { "level", "attempts", "passed", "stars", "first run",
    "coins before", "coins after", "role level", "left pet level", "right pet level" };

} // namespace

std::vector<LevelProgress> levelProgress(const Simulation& sim)
{
    // The map is ordered by level number, which gives the rows their ascending order.
    std::map<int, LevelProgress> byLevel;
    for (const RunRecord& r : sim.runs) {
        LevelProgress& p = byLevel[r.level];
        // A record just created by operator[] has no attempts yet, which marks the level's first
        // run.
        if (!p.attempts) {
            p.level = r.level;
            p.firstRun = r.run;
            p.coinsBefore = r.before.coins;
        }
        ++p.attempts;
        // Once passed, a level stays passed even if a later run at it fails.
        p.passed = p.passed || r.passed;
        if (r.passed) p.stars = std::max(p.stars, r.stars);
        // Overwritten by each run, so the last one's values remain. Two runs going from 100 to 80
        // and from 80 to 120 coins give 100 before and 120 after.
        p.coinsAfter = r.after.coins;
        p.roleLevel = r.before.roleLevel;
        p.petLevels = r.before.petLevels;
    }
    std::vector<LevelProgress> out;
    for (const auto& [level, p] : byLevel)
        out.push_back(p);
    return out;
}

bool writeTables(const std::string& dir, const Simulation& sim, const std::vector<LevelProgress>& levels)
{
    std::ofstream runs(dir + "/runs.csv");
    runs << "run,day,level,attempt,passed,stars,kills,run coins,map coins,spent,coins before,coins after,"
            "role level,left pet level,right pet level,pets owned,total stars\n";
    // Role and pets are taken from before the run, as it was flown with them, but the total stars
    // from after it.
    for (const RunRecord& r : sim.runs) {
        runs << row({ std::to_string(r.run), std::to_string(r.day), std::to_string(r.level),
                        std::to_string(r.attempt), r.passed ? "1" : "0", std::to_string(r.stars),
                        std::to_string(r.kills), std::to_string(r.runCoins), std::to_string(r.mapCoins),
                        std::to_string(r.spent), std::to_string(r.before.coins),
                        std::to_string(r.after.coins), std::to_string(r.before.roleLevel),
                        std::to_string(r.before.petLevels[0]), std::to_string(r.before.petLevels[1]),
                        std::to_string(r.before.petsOwned), std::to_string(r.after.totalStars) },
            ",")
             << "\n";
    }
    std::ofstream csv(dir + "/levels.csv");
    std::ofstream md(dir + "/levels.md");
    csv << row(kLevelHeader, ",") << "\n";
    // Markdown needs a row of dashes under the header, with one cell per column.
    md << "| " << row(kLevelHeader, " | ") << " |\n|"
       << row(std::vector<std::string>(kLevelHeader.size(), "---"), "|") << "|\n";
    for (const LevelProgress& p : levels) {
        csv << row(levelCells(p), ",") << "\n";
        md << "| " << row(levelCells(p), " | ") << " |\n";
    }
    // A stream whose file could not be opened stays failed, so a bad directory shows up here.
    return runs.good() && csv.good() && md.good();
}

std::string summaryLine(const Simulation& sim, const std::vector<LevelProgress>& levels)
{
    int most = 0;
    int mostLevel = 0;
    for (const LevelProgress& p : levels) {
        // On a tie the level listed first wins, the lowest one in levelProgress() order. With no
        // levels both numbers stay 0.
        if (p.attempts > most) {
            most = p.attempts;
            mostLevel = p.level;
        }
    }
    return "reached level " + std::to_string(sim.highestPassed) + " in " + std::to_string(sim.runs.size())
        + " runs; most attempts at one level: " + std::to_string(most) + " (level "
        + std::to_string(mostLevel) + ")";
}
