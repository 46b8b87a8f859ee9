/*
 * Checks a level table in two stages: every cell is read and judged in its own row, then the
 * collected rows are checked together for bosses, enemy count and timing. The timing check replays
 * the run with `simulateRun` and explains why a row did not fire. Problems become findings in the
 * report and do not stop the reading, so one pass can show many of them.
 */
#include "tools/level-lint/LevelLint.h"

#include "content/EntityProperties.h"
#include "content/LevelConfig.h"
#include "content/LevelNumbers.h"
#include "engine/base/NumberText.h"
#include "tools/level-lint/RunSimulation.h"

#include <array>
#include <cstdio>
#include <regex>

namespace {

constexpr int MIN_COUNTED_ENEMIES = 3;
// Columns count from 0: distance, role speed, five lane codes, then three enemy cells for each
// lane from column 7.
constexpr unsigned LANE_COLUMN = 2;
constexpr unsigned ENEMY_COLUMN = 7;

// The values are offsets within a lane's three cells and indexes into the names below, so all
// three orders must match.
enum EnemyField : unsigned { ENEMY_SPEED, ENEMY_HP, ENEMY_BAR };
constexpr std::array<const char*, 3> enemyFieldNames { "enemy speed", "hit points", "hit-point bar" };

bool isBarrier(int code)
{
    return (code >= BARRIER_1 && code <= BARRIER_6) || code == BARRIER_7 || code == BARRIER_8;
}

bool placesObject(int code)
{
    return isBarrierItemCode(code) || isEnemyCode(code);
}

template <typename... Args> std::string format(const char* pattern, Args... args)
{
    // Longer messages are cut at 255 characters. Arguments go through C varargs, so strings must
    // be passed with `c_str()`.
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// A cell as the message shows it: the carriage return of a Windows line end made visible.
std::string shown(std::string cell)
{
    if (const size_t cr = cell.find('\r'); cr != std::string::npos) cell.replace(cr, 1, "\\r");
    return cell;
}

// What the later checks need of a row. `rows` keeps table order, and `firstBossLane` is -1 without
// a boss.
struct RowCells {
    unsigned line = 0;
    int distance = 0;
    int roleSpeed = 0;
    std::array<int, LEVEL_LANE_COUNT> lanes {};
    int firstBossLane = -1;
};

// Serves one `run` only, because rows and findings pile up in the members. The table is held by
// reference and must outlive the linter.
class TableLinter {
public:
    TableLinter(const CSVParse& table, int level)
        : table(table)
    {
        report.level = level;
    }

    TableReport run()
    {
        const auto rowCount = static_cast<unsigned>(table.getRowCount());
        report.rowCount = static_cast<int>(rowCount);
        for (unsigned r = 0; r < rowCount; ++r)
            rows.push_back(readRow(r));
        // The checks from here on need all rows read, as `readRow` also counts the enemies.
        checkBosses();
        if (report.countedEnemies < MIN_COUNTED_ENEMIES) {
            add(FindingKind::FewEnemies, 0,
                format("only %d counted enemies (rush enemies do not count): stars need at least %d",
                    report.countedEnemies, MIN_COUNTED_ENEMIES));
        }
        checkRun();
        return report;
    }

private:
    void add(FindingKind kind, unsigned line, std::string message)
    {
        // The file name stays empty because the linter knows only the table.
        report.findings.push_back({ kind, "", line, std::move(message) });
    }

    // The cell as the run reads it; a finding when that is not what the cell shows.
    int number(unsigned row, unsigned column, const std::string& what)
    {
        // Built once, since it is matched against every filled cell. The optional carriage return
        // lets the last cell of a Windows line pass.
        static const std::regex wholeNumber("[+-]?[0-9]+\r?");
        const unsigned line = table.getRowLine(row);
        const std::string& cell = table.getData(row, column);
        const int value = sk::leadingInt(cell);
        if (cell.empty()) {
            add(FindingKind::NotANumber, line,
                format("column %u (%s) is empty or missing and reads as 0", column + 1, what.c_str()));
        } else if (!std::regex_match(cell, wholeNumber)) {
            add(FindingKind::NotANumber, line,
                format("column %u (%s): \"%s\" is not a whole number and reads as %d", column + 1,
                    what.c_str(), shown(cell).c_str(), value));
        }
        // The value is returned even after a finding, so the other checks judge the number that
        // the run would use.
        return value;
    }

    RowCells readRow(unsigned r)
    {
        RowCells row;
        row.line = table.getRowLine(r);
        row.distance = number(r, 0, "distance");
        row.roleSpeed = number(r, 1, "role speed");
        // The row is kept all the same, so that indexes in `rows` match the table; `checkRun` does
        // not report it again.
        if (row.distance <= LAST_IGNORED_DISTANCE) {
            add(FindingKind::EarlyRow, row.line,
                format("distance %d: rows at %d or less never fire", row.distance, LAST_IGNORED_DISTANCE));
        }
        if (row.roleSpeed < 0) {
            add(FindingKind::RoleSpeed, row.line,
                format("role speed %d is ignored: the role keeps its speed", row.roleSpeed));
        }
        int barriers = 0;
        for (unsigned lane = 0; lane < LEVEL_LANE_COUNT; ++lane) {
            const int code = number(r, LANE_COLUMN + lane, format("lane %u", lane + 1));
            row.lanes[lane] = code;
            barriers += isBarrier(code) ? 1 : 0;
            if (isEnemyCode(code)) {
                readEnemy(r, lane, code);
                // Only the first boss is noted, because nothing in the lanes after it is placed.
                if (isBossEnemyCode(code) && row.firstBossLane < 0)
                    row.firstBossLane = static_cast<int>(lane);
            } else if (!placesObject(code) && code != LEVEL_EMPTY_LANE) {
                add(FindingKind::UnknownCode, row.line,
                    format("lane %u: code %d places nothing (write %d for an empty lane)", lane + 1, code,
                        LEVEL_EMPTY_LANE));
            }
        }
        if (barriers == LEVEL_LANE_COUNT) {
            add(FindingKind::Wall, row.line, "barriers in all five lanes: no way through without a power-up");
        }
        return row;
    }

    void readEnemy(unsigned r, unsigned lane, int code)
    {
        // All three cells are read before the rush test, so a bad number is reported for rush
        // enemies too, though they are not counted and need no hit points.
        int fields[3];
        // For the hit points in lane 3, `lane` is 2 and the index is 7 + 3 * 2 + 1 = 14, which a
        // message shows as column 15.
        for (unsigned f = ENEMY_SPEED; f <= ENEMY_BAR; ++f)
            fields[f]
                = number(r, ENEMY_COLUMN + 3 * lane + f, format("lane %u %s", lane + 1, enemyFieldNames[f]));
        if (code == ENEMY_RUSH) return;
        ++report.countedEnemies;
        if (fields[ENEMY_HP] < 1) {
            add(FindingKind::NoHitPoints, table.getRowLine(r),
                format("lane %u: enemy %d has %d hit points", lane + 1, code, fields[ENEMY_HP]));
        }
    }

    void checkBosses()
    {
        const int level = report.level;
        const bool bonus = level > levels::kLastRegularLevel;
        for (size_t r = 0; r < rows.size(); ++r) {
            const RowCells& row = rows[r];
            if (row.firstBossLane < 0) continue;
            const int boss = row.lanes[static_cast<size_t>(row.firstBossLane)];
            // Set for a misplaced boss as well, so the report tells whether the table has a boss,
            // not whether it may.
            report.bossBattle = true;
            if (!bonus && !levels::isBossLevel(level)) {
                add(FindingKind::MisplacedBoss, row.line,
                    format(
                        "boss %d in level %d: bosses belong in boss levels (6, 12, ... 42) and bonus levels",
                        boss, level));
            }
            // A boss in the fourth of ten rows is reported with 6 more rows.
            if (r + 1 < rows.size()) {
                add(FindingKind::BossNotLast, row.line,
                    format("boss %d is followed by %zu more rows: a boss row must be the last row", boss,
                        rows.size() - r - 1));
            }
            // A second boss in the row also counts as an object that is never placed.
            for (int lane = row.firstBossLane + 1; lane < LEVEL_LANE_COUNT; ++lane) {
                if (!placesObject(row.lanes[static_cast<size_t>(lane)])) continue;
                add(FindingKind::LaneAfterBoss, row.line,
                    format("lane %d (code %d) comes after the boss in lane %d and is never placed", lane + 1,
                        row.lanes[static_cast<size_t>(lane)], row.firstBossLane + 1));
            }
        }
        if (levels::isBossLevel(level) && !report.bossBattle) {
            add(FindingKind::MissingBoss, 0, format("boss level %d has no boss row", level));
        }
    }

    void checkRun()
    {
        std::vector<SimulatedRow> simulated;
        // All rows go in, even those too early to fire, so that `stopRow` and `fired` can be used
        // as indexes into `rows`.
        for (const RowCells& row : rows)
            simulated.push_back({ row.distance, row.roleSpeed });
        const RunResult run = simulateRun(simulated);
        report.ends = run.ends;
        // Stays 0 when the run never ends.
        if (run.ends) report.playSeconds = static_cast<double>(run.frames) / FRAMES_PER_SECOND;
        // `rows.back()` below needs at least one row.
        if (rows.empty()) return;

        // The end follows from the last row, not from the largest distance, so an earlier row with
        // a greater distance can lie beyond it.
        const int endDistance = rows.back().distance + LEVEL_END_MARGIN;
        if (run.stopRow >= 0) {
            add(FindingKind::RoleSpeed, rows[static_cast<size_t>(run.stopRow)].line,
                format("role speed 0 stops the run at distance %d: the level never ends",
                    rows[static_cast<size_t>(run.stopRow)].distance));
            // A run that stops or takes too long gets this one finding; listing every row it did
            // not reach would only hide the cause.
            return;
        }
        if (!run.ends) {
            add(FindingKind::RoleSpeed, 0,
                format("the run needs more than an hour to reach the end at distance %d", endDistance));
            return;
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            const RowCells& row = rows[r];
            if (run.fired[r] || row.distance <= LAST_IGNORED_DISTANCE) continue;
            // `at` throws for an unknown distance, so the simulation must record a visit for every
            // row that did not fire, even with 0 frames.
            const IntegerVisit& visit = run.visits.at(row.distance);
            // Tested before the frame count, so that a row past the end is not blamed on the role
            // speed.
            if (row.distance >= endDistance) {
                add(FindingKind::SkippedRow, row.line,
                    format("distance %d lies at or beyond the level's end at %d and never fires",
                        row.distance, endDistance));
            } else if (visit.frames == 0) {
                // At speed 30 the distance grows by 1.5 per frame: from 10.4 it goes to 11.9 and
                // 13.4, so a row at 12 is never met.
                add(FindingKind::SkippedRow, row.line,
                    format("distance %d is skipped: at role speed %d the distance grows by %.2f per frame",
                        row.distance, visit.speed, 0.05 * visit.speed));
            } else {
                // One row fires per frame: if the run spends two frames at a distance, the third
                // row there is left out.
                add(FindingKind::SkippedRow, row.line,
                    format(
                        "distance %d never fires: other rows at that distance take the %d frame(s) the run "
                        "spends there",
                        row.distance, visit.frames));
            }
        }
    }

    const CSVParse& table;
    std::vector<RowCells> rows;
    TableReport report;
};

} // namespace

TableReport lintLevelTable(const CSVParse& table, int level)
{
    // The linter lasts only for this call, so the table need not live longer than that.
    return TableLinter(table, level).run();
}
