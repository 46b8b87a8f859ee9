// level-strips OUT_DIR [ASSETS_DIR PACK_DIR]: one tall preview picture per level table,
// "level-<n>.png", and an index page "README.md" in OUT_DIR. The tables and art come
// from the installed assets and the level pack (default: "assets" and "pack" from the
// repository root); second-map levels use the pack's enemy sheet as the run does.

#include "content/LevelNumbers.h"
#include "engine/io/FileUtils.h"
#include "tools/level-lint/LevelLint.h"
#include "tools/level-strips/StripPicture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    // The count includes the program name, so either both source folders are given or neither; one
    // alone ends with the usage text and status 2.
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: level-strips OUT_DIR [ASSETS_DIR PACK_DIR]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const std::string assets = argc == 4 ? argv[2] : "assets";
    const std::string pack = argc == 4 ? argv[3] : "pack";
    std::error_code made;
    fs::create_directories(out, made);
    // The sheets and the font are named by relative paths, which are looked up under these two
    // roots.
    sk::FileUtils::shared().setResourceRoots({ fs::absolute(assets).string(), fs::absolute(pack).string() });

    // The assets folder comes first, so its table is the one drawn when both folders hold the same
    // level. The tables come back in level order, which is also the order of the index rows.
    const FolderReport report = lintFolders({ assets + "/config", pack + "/config" });
    std::ofstream index(out / "README.md");
    index
        << "# Level preview strips\n\n"
           "Each level table drawn from the start (bottom) to the end distance (top), written from the\n"
           "repository root by `build/debug/tools/level-strips/level-strips docs/levels`. Objects show their "
           "first in-game\n"
           "frame at their lane; lines every 100 m; role speed changes in blue at the right; rows\n"
           "with rush enemies in orange, the boss row in pink; lint findings as red lines.\n"
           "Play time is the scroll from the start to the end distance, the boss battle not included.\n\n"
           "| Level | Map | Rows | Enemies | Play time | Findings | Strip |\n|---|---|---|---|---|---|---|\n";
    int failures = 0;
    for (const TableFile& file : report.tables) {
        const TableReport& r = file.report;
        // The report keeps a table's path but not its parsed rows, so the file is read a second
        // time.
        CSVParse table;
        table.openFile(fs::absolute(file.path).string());
        // Chooses the enemy sheet here and the number in the Map column below.
        const bool second = levels::needsLevelPack(r.level);
        const StripArt art { second ? "enemy_bullet_new/enemy_bullet_new.plist"
                                    : "enemy_bullet/enemy_bullet.plist" };
        const std::string name = "level-" + std::to_string(r.level) + ".png";
        if (!writeLevelStrip(table, r, art, (out / name).string())) {
            // A picture that fails gets no index row; the remaining levels are still drawn, and
            // the status becomes 1.
            std::fprintf(stderr, "level-strips: cannot write %s\n", name.c_str());
            ++failures;
            continue;
        }
        char time[48];
        if (r.ends)
            std::snprintf(time, sizeof time, "%.0f s%s", r.playSeconds, r.bossBattle ? " + boss" : "");
        else
            std::snprintf(time, sizeof time, "never ends");
        // The link is the bare file name because the index lies in the same folder as the
        // pictures.
        index << "| " << r.level << " | " << (second ? 2 : 1) << " | " << r.rowCount << " | "
              << r.countedEnemies << " | " << time << " | " << r.findings.size() << " | [" << name << "]("
              << name << ") |\n";
    }
    // Lint findings do not change the status; they show in the pictures and the index.
    return failures == 0 ? 0 : 1;
}
