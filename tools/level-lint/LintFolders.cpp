/*
 * Matches the files of the given folders to levels by their whole name, lints the one table kept
 * for a level, and gathers the results. filesIn lists a folder, levelOfStem turns a name into a
 * level, and lintFolders runs a first pass that fills one slot per level and a second that lints
 * the filled slots in level order. Findings about files come first in the result, then those of
 * the tables.
 */
#include "tools/level-lint/LevelLint.h"

#include "content/LevelTables.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The level whose table is named `stem`, or 0.
int levelOfStem(const std::string& stem)
{
    const auto it = std::find(LEVEL_MD5.begin(), LEVEL_MD5.end(), stem);
    // The position counts from 0 and levels from 1, so the first entry gives 1 and 0 stays free
    // for no match.
    return it == LEVEL_MD5.end() ? 0 : static_cast<int>(it - LEVEL_MD5.begin()) + 1;
}

std::vector<fs::path> filesIn(const std::string& folder, std::vector<Finding>& findings)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Hidden files (".gitkeep") are no tables.
        std::error_code typeError;
        const bool regular = it->is_regular_file(typeError);
        if (regular && it->path().filename().string().front() != '.') files.push_back(it->path());
    }
    // An unreadable folder becomes a finding, and the other folders are still checked.
    if (ec)
        findings.push_back({ FindingKind::StrayFile, folder, 0, "cannot read the folder: " + ec.message() });
    // Directory iteration has no set order; sorting keeps the findings in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

FolderReport lintFolders(const std::vector<std::string>& folders)
{
    FolderReport result;
    std::array<std::string, LEVEL_TABLE_COUNT> found;
    for (const std::string& folder : folders) {
        for (const fs::path& file : filesIn(folder, result.findings)) {
            const int level = levelOfStem(file.filename().string());
            if (level == 0) {
                result.findings.push_back(
                    { FindingKind::StrayFile, file.string(), 0, "not named by a level stem" });
            } else if (!found[level - 1].empty()) {
                // The first file found keeps the slot, so the order of `folders` decides which
                // copy is linted.
                result.findings.push_back({ FindingKind::StrayFile, file.string(), 0,
                    "a second table of level " + std::to_string(level) + " (the first is " + found[level - 1]
                        + ")" });
            } else {
                found[level - 1] = file.string();
            }
        }
    }
    for (int level = 1; level <= LEVEL_TABLE_COUNT; ++level) {
        const std::string& path = found[level - 1];
        if (path.empty()) {
            result.findings.push_back({ FindingKind::MissingTable, std::string(LEVEL_MD5[level - 1]), 0,
                "no table of level " + std::to_string(level) });
            continue;
        }
        CSVParse table;
        // An absolute path is read as is, without the resource search path.
        std::error_code pathError;
        table.openFile(fs::absolute(path, pathError).string());
        TableReport report = lintLevelTable(table, level);
        // Findings carry the path as built from the folder argument, not the absolute one opened
        // above.
        for (Finding& finding : report.findings)
            finding.file = path;
        result.tables.push_back({ path, std::move(report) });
    }
    for (const TableFile& table : result.tables)
        result.findings.insert(
            result.findings.end(), table.report.findings.begin(), table.report.findings.end());
    return result;
}
