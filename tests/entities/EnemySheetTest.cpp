// Which enemy sheet a run uses: the level pack's redrawn one only with the second
// map open, the pack installed and the sheet really in it.

#include "tests/entities/EntityFixture.h"

#include "content/LevelManager.h"
#include "engine/io/FileUtils.h"
#include "game/entities/Enemy.h"
#include "game/entities/EnemySheet.h"
#include "online/DownloadManager.h"

#include <filesystem>

namespace {

// Works on the shared download and level managers, so each case sets all the conditions itself
// instead of relying on what came before.
class EnemySheetTest : public EntityTest {
protected:
    // Drops the shared manager, so the downloaded flag set here does not reach later tests.
    ~EnemySheetTest() override { DownloadManager::sharedDownloadManager()->purgeDownloadManager(); }

    // The installed sheet copied into the pack's folder under the redrawn name.
    void installRedrawnSheet() const
    {
        namespace fs = std::filesystem;
        const fs::path folder
            = fs::path(DownloadManager::sharedDownloadManager()->getStoragePath()) / "enemy_bullet_new";
        fs::create_directories(folder);
        const std::string installed
            = sk::FileUtils::shared().fullPathForFilename("enemy_bullet/enemy_bullet.plist");
        // Leaves only this helper when it fails; the calling test goes on without the sheet.
        ASSERT_FALSE(installed.empty());
        const fs::path source = fs::path(installed).parent_path();
        // The plist takes the redrawn name, while the picture is copied under its old one.
        fs::copy_file(source / "enemy_bullet.plist", folder / "enemy_bullet_new.plist");
        fs::copy_file(source / "enemy_bullet.png", folder / "enemy_bullet.png");
    }
};

TEST_F(EnemySheetTest, TheRedrawnSheetNeedsTheSecondMapThePackAndTheSheet)
{
    struct Case {
        int availableLevel;
        bool downloaded;
        bool sheetInPack;
        const char* stem;
    };
    // Each of the first three rows lacks exactly one condition, the last has them all. Level 30
    // against 31 marks the step to the second map.
    const Case cases[] = {
        { 30, true, true, "enemy_bullet/enemy_bullet" },
        { 31, false, true, "enemy_bullet/enemy_bullet" },
        { 31, true, false, "enemy_bullet/enemy_bullet" },
        { 31, true, true, "enemy_bullet_new/enemy_bullet_new" },
    };
    for (const Case& c : cases) {
        // Clears the previous row's pack. copy_file refuses to overwrite, so a second install
        // would throw without this.
        std::filesystem::remove_all(DownloadManager::sharedDownloadManager()->getStoragePath());
        if (c.sheetInPack) installRedrawnSheet();
        LevelManager::sharedLevelManager()->setAvailableLevel(c.availableLevel);
        DownloadManager::sharedDownloadManager()->setDownloaded(c.downloaded);
        EXPECT_EQ(enemySheetStem(), c.stem)
            << c.availableLevel << " " << c.downloaded << " " << c.sheetInPack;
        EnemyProperty record;
        // Beyond the name, the chosen sheet must really load and supply an enemy's pictures.
        EXPECT_TRUE(Enemy::create(record)) << "an enemy is built from " << c.stem;
    }
}

} // namespace
