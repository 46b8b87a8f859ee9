// The level linter on small bad tables: each finding kind, where it points, and
// nothing else on an otherwise good table.
#include "tools/level-lint/LevelLint.h"
#include "content/LevelTables.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Three counted enemies with hit points at distance 50, role speed 8.
const std::string enemies = "50,8,13,13,13,40,40,0,10,1,0,10,1,0,10,1\n";
const std::string coins = "80,8,6,6,6,6,6\n";

struct LintCase {
    const char* name;
    int level;
    std::string text;
    FindingKind kind;
    unsigned line; // of the first finding
    int count; // findings of that kind; no other kind may appear
};

const LintCase lintCases[] = {
    { "unknown lane code", 1, enemies + "80,8,6,34,6,6,6\n", FindingKind::UnknownCode, 2, 1 },
    { "lane cell that is no number", 1, enemies + "80,8,6,x,6,6,6\n", FindingKind::NotANumber, 2, 1 },
    { "short row reads missing lanes as barrier 1", 1, enemies + "80,8,6,6,6\n", FindingKind::NotANumber, 2,
        2 },
    { "row at distance 9", 1, "9,8,6,6,6,6,6\n" + enemies, FindingKind::EarlyRow, 1, 1 },
    // At speed 60 the distance grows by 3 per frame: 21 and 22 lie between two frames.
    { "distance jumped over at high speed", 1,
        "20,60,40,40,40,40,40\n21,8,6,40,40,40,40\n22,8,6,40,40,40,40\n" + enemies, FindingKind::SkippedRow,
        2, 2 },
    // At speed 20 the run spends one frame on each distance: the second row at 30 never comes.
    { "second row at a distance held for one frame", 1,
        "20,20,40,40,40,40,40\n30,20,6,40,40,40,40\n30,20,7,40,40,40,40\n" + enemies, FindingKind::SkippedRow,
        3, 1 },
    { "row beyond the end of the level", 1, "200,8,6,6,6,6,6\n" + enemies, FindingKind::SkippedRow, 1, 1 },
    { "negative role speed", 1, enemies + "80,-3,6,6,6,6,6\n", FindingKind::RoleSpeed, 2, 1 },
    { "role speed 0 stops the run", 1, "20,0,6,6,6,6,6\n" + enemies, FindingKind::RoleSpeed, 1, 1 },
    { "boss in a level that is no boss level", 5, enemies + "100,8,40,19,40,40,40,0,0,0,0,900,1\n",
        FindingKind::MisplacedBoss, 2, 1 },
    { "boss level without a boss", 6, enemies + coins, FindingKind::MissingBoss, 0, 1 },
    { "rows after the boss row", 12, enemies + "70,8,40,20,40,40,40,0,0,0,0,900,1\n" + coins,
        FindingKind::BossNotLast, 2, 1 },
    { "objects in the lanes after a boss", 18, enemies + "100,8,6,21,40,7,40,0,0,0,0,900,1\n",
        FindingKind::LaneAfterBoss, 2, 1 },
    { "enemy without hit points", 1, enemies + "80,8,14,40,40,40,40,2,0,1\n", FindingKind::NoHitPoints, 2,
        1 },
    { "two counted enemies and a rush enemy", 1, "50,8,13,13,18,40,40,0,10,1,0,10,1,15,0,0\n",
        FindingKind::FewEnemies, 0, 1 },
    { "barriers in all five lanes", 1, enemies + "80,8,0,1,2,25,26\n", FindingKind::Wall, 2, 1 },
};

std::string caseName(const testing::TestParamInfo<LintCase>& info)
{
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

TableReport lintText(const sk::test::TempDataDir& dir, const std::string& text, int level)
{
    CSVParse table;
    EXPECT_TRUE(table.openFile(dir.writeFile("table", text)));
    return lintLevelTable(table, level);
}

class LintRules : public testing::TestWithParam<LintCase> { };

TEST_P(LintRules, FindingKindAndLine)
{
    const LintCase& c = GetParam();
    sk::test::TempDataDir dir;
    const TableReport report = lintText(dir, c.text, c.level);
    ASSERT_FALSE(report.findings.empty());
    for (const Finding& finding : report.findings)
        EXPECT_EQ(finding.kind, c.kind) << finding.message;
    EXPECT_EQ(report.findings.front().line, c.line) << report.findings.front().message;
    EXPECT_EQ(static_cast<int>(report.findings.size()), c.count);
}

INSTANTIATE_TEST_SUITE_P(Tables, LintRules, testing::ValuesIn(lintCases), caseName);

TEST(LintTable, GoodTablesPassAndGiveTheirPlayTime)
{
    sk::test::TempDataDir dir;
    // Speed 5 up to distance 20 (80 frames), then 0.5 per frame up to the end at 160 (280 frames).
    const TableReport plain = lintText(
        dir, "20,10,6,6,6,6,6\n50,10,13,13,13,40,40,0,10,1,0,10,1,0,10,1\n100,10,7,40,40,40,7\n", 1);
    EXPECT_TRUE(plain.findings.empty());
    EXPECT_TRUE(plain.ends);
    EXPECT_FALSE(plain.bossBattle);
    EXPECT_EQ(plain.countedEnemies, 3);
    EXPECT_DOUBLE_EQ(plain.playSeconds, 6.0);

    // Windows line ends, an empty line, a boss last in a boss level and in a bonus level.
    const std::string boss
        = "20,10,6,6,6,6,6\r\n\n" + enemies + "100,10,7,40,40,40,24,0,0,0,0,0,0,0,0,0,0,0,0,0,900,1\r\n";
    for (const int level : { 6, 45 }) {
        const TableReport report = lintText(dir, boss, level);
        EXPECT_TRUE(report.findings.empty()) << level << ": " << report.findings.front().message;
        EXPECT_TRUE(report.bossBattle);
        EXPECT_EQ(report.countedEnemies, 4);
    }
}

TEST(LintFolders, EveryLevelNeedsExactlyOneNamedTable)
{
    sk::test::TempDataDir first;
    sk::test::TempDataDir second;
    const std::string good = enemies + coins;
    first.writeFile(std::string(LEVEL_MD5[0]), good);
    first.writeFile("notes.txt", "not a table");
    first.writeFile(".gitkeep", "");
    second.writeFile(std::string(LEVEL_MD5[0]), good);
    second.writeFile(std::string(LEVEL_MD5[30]), good);

    const FolderReport report = lintFolders({ first.path(), second.path() });
    ASSERT_EQ(report.tables.size(), 2u);
    EXPECT_EQ(report.tables[0].path, first.path() + std::string(LEVEL_MD5[0]));
    EXPECT_EQ(report.tables[1].report.level, 31);
    const auto count = [&](FindingKind kind) {
        return std::count_if(report.findings.begin(), report.findings.end(),
            [kind](const Finding& f) { return f.kind == kind; });
    };
    EXPECT_EQ(count(FindingKind::MissingTable), LEVEL_TABLE_COUNT - 2);
    EXPECT_EQ(count(FindingKind::StrayFile), 2); // notes.txt, the second table of level 1
    EXPECT_EQ(static_cast<long>(report.findings.size()), LEVEL_TABLE_COUNT - 2 + 2);

    const FolderReport absent = lintFolders({ first.path() + "absent" });
    EXPECT_EQ(absent.findings.front().kind, FindingKind::StrayFile);
}

} // namespace
