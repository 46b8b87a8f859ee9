// level-lint: checks the level tables in the given folders (by default the
// installed "assets/config" and the level pack's "pack/config", from the
// repository root) and prints each finding with its file and line, then one
// line per table with its enemies and expected play time. Exit status 1 on any finding.

#include "tools/level-lint/LevelLint.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void printFinding(const Finding& finding)
{
    if (finding.line > 0)
        std::printf("%s:%u: %s\n", finding.file.c_str(), finding.line, finding.message.c_str());
    else
        std::printf("%s: %s\n", finding.file.c_str(), finding.message.c_str());
}

void printTable(const TableFile& table)
{
    const TableReport& r = table.report;
    std::printf("level %2d  %-44s %3d rows  %3d enemies  ", r.level, table.path.c_str(), r.rowCount,
        r.countedEnemies);
    if (r.ends)
        std::printf("%6.1f s%s\n", r.playSeconds, r.bossBattle ? " + boss battle" : "");
    else
        std::printf("never ends\n");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> folders(argv + 1, argv + argc);
    if (folders.empty()) folders = { "assets/config", "pack/config" };
    const FolderReport report = lintFolders(folders);
    for (const TableFile& table : report.tables)
        printTable(table);
    for (const Finding& finding : report.findings)
        printFinding(finding);
    if (!report.findings.empty()) {
        std::printf("%zu finding(s)\n", report.findings.size());
        return 1;
    }
    std::printf("%zu tables, no findings\n", report.tables.size());
    return 0;
}
