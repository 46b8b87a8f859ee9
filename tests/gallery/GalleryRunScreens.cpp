// The gallery's level runs and boss battles: a run crowded, rushing and invincible, the
// relive offer, each boss mid-volley and the changing boss's flashes.
#include "tests/gallery/GalleryScreens.h"

#include "content/EntityProperties.h"
#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "content/LevelTables.h"
#include "engine/io/FileUtils.h"
#include "game/boss/BossChange.h"
#include "game/boss/GameBossDialogLayer.h"
#include "game/run/GameLayer.h"
#include "persistence/GameManager.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Where a boss level's table starts its boss row instead of at the level's end.
constexpr int kBossRowDistance = 20;
// Once the boss's first shots are out, the picture waits this long for them to spread.
constexpr float kVolleySeconds = 0.6f;

// The pilot flies `level` for `seconds`, then the run starts `powerUp` and goes on for
// `after` seconds.
void runWithPowerUp(GalleryDriver& d, int level, float seconds,
    const std::function<void(GalleryDriver&)>& powerUp, float after)
{
    d.run(level, seconds);
    GameLayer* run = d.levelRun();
    ASSERT_NE(run, nullptr);
    powerUp(d);
    d.harness.runSeconds(after);
}

// The level's own table with its last row, the boss, moved to the start, in a folder
// searched before the game's own tables (the way the level pack's tables shadow them).
void bringBossToTheStart(GalleryDriver& d, int level)
{
    const std::string stem(LEVEL_MD5[level - 1]);
    sk::FileUtils& files = sk::FileUtils::shared();
    const std::string table = files.getStringFromFile("config/" + stem).value_or("");
    std::string bossRow = table.substr(0, table.find_last_not_of("\r\n") + 1);
    bossRow = bossRow.substr(bossRow.find_last_of('\n') + 1);
    ASSERT_NE(bossRow.find(','), std::string::npos) << "no table for level " << level;
    const std::filesystem::path folder = std::filesystem::path(d.harness.dataDir()) / "gallery-tables";
    std::filesystem::create_directories(folder / "config");
    std::ofstream(folder / "config" / stem)
        << std::to_string(kBossRowDistance) << bossRow.substr(bossRow.find(',')) << "\n";
    files.addSearchPath(folder.string(), true);
}

// The run of `level` (boss row at the start), started as `--level` starts a run once the
// player's progress has reached it, played until its boss battle is open.
GameBossDialogLayer* openBossBattle(GalleryDriver& d, int level)
{
    d.launchOnce();
    LevelManager* progress = LevelManager::sharedLevelManager();
    if (levels::needsLevelPack(level)) {
        d.installLevelPack();
        progress->setAvailableLevel(levels::kLastRegularLevel);
    } else {
        progress->setAvailableLevel(std::min(level, levels::kLastFirstMapLevel));
    }
    bringBossToTheStart(d, level);
    progress->setCurrentLevel(level);
    d.harness.director().replaceScene(GameLayer::createScene());
    const auto battle = [&d] { return d.harness.findByTag<GameBossDialogLayer>(GameBossDialogLayer::kTag); };
    EXPECT_TRUE(d.harness.runUntil([&] { return battle() != nullptr; }, 900))
        << "no battle in level " << level;
    return battle();
}

void showBossVolley(GalleryDriver& d, int level, int bossType)
{
    GameBossDialogLayer* battle = openBossBattle(d, level);
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(d.harness.runUntil([battle] { return battle->getEnemyBullets().count() > 0; }, 900));
    d.harness.runSeconds(kVolleySeconds);
    ASSERT_NE(battle->getBoss(), nullptr);
    EXPECT_EQ(battle->getBoss()->getEnemyProperty().enemyType, bossType);
}

bool flashing(const GameBossDialogLayer* battle)
{
    for (const auto& child : battle->getChildren())
        if (dynamic_cast<const BossChange*>(child.get())) return true;
    return false;
}

} // namespace

std::vector<GalleryScreen> levelRunScreens()
{
    std::vector<GalleryScreen> screens {
        // Level 11 sends its densest rows from 160 m on.
        { "level-run-crowded", [](GalleryDriver& d) { d.run(11, 13); }, kCompactJpegQuality },
        { "level-run-rushing",
            [](GalleryDriver& d) {
                runWithPowerUp(
                    d, 1, 4, [](GalleryDriver& g) { g.levelRun()->roleStartRushing(); }, 1);
            },
            kCompactJpegQuality },
        { "level-run-invincible",
            [](GalleryDriver& d) {
                runWithPowerUp(
                    d, 1, 4,
                    [](GalleryDriver& g) {
                        GameManager::sharedGameManager()->setItemInvincibleCount(1);
                        g.harness.tap(g.centreOf("Button_invincible"), 1);
                    },
                    1);
            },
            kCompactJpegQuality },
        // Nobody flies: the role meets level 3's first enemies where she starts.
        { "relive-offer",
            [](GalleryDriver& d) {
                LaunchOptions options;
                options.level = 3;
                d.launchOnce(options);
                GameManager::sharedGameManager()->setCoinCount(5000);
                GameLayer* run = d.levelRun();
                ASSERT_NE(run, nullptr);
                ASSERT_TRUE(d.harness.runUntil([run] { return run->getDeathCount() > 0; }, 1800));
                d.harness.runSeconds(0.5f);
                d.settle();
            },
            kCompactJpegQuality },
    };
    // The nine bosses and the levels they end.
    struct Boss {
        const char* name;
        int level;
        int type;
    };
    for (const Boss boss : { Boss { "boss-1", 6, ENEMY_BOSS_1 }, Boss { "boss-2", 12, ENEMY_BOSS_2 },
             Boss { "boss-3", 18, ENEMY_BOSS_3 }, Boss { "boss-4", 24, ENEMY_BOSS_4 },
             Boss { "boss-5", 30, ENEMY_BOSS_5 }, Boss { "boss-6", 45, ENEMY_BOSS_6 },
             Boss { "boss-7", 36, ENEMY_BOSS_7 }, Boss { "boss-8", 46, ENEMY_BOSS_8 },
             Boss { "boss-9", 42, ENEMY_BOSS_9 } }) {
        screens.push_back({ boss.name, [boss](GalleryDriver& d) { showBossVolley(d, boss.level, boss.type); },
            kCompactJpegQuality });
    }
    // Three flashes at once: two of the first pair, one of the second.
    screens.push_back({ "boss-9-change",
        [](GalleryDriver& d) {
            GameBossDialogLayer* battle = openBossBattle(d, 42);
            ASSERT_NE(battle, nullptr);
            ASSERT_TRUE(d.harness.runUntil([battle] { return flashing(battle); }, 600));
            d.harness.runSeconds(0.35f);
        },
        kCompactJpegQuality });
    return screens;
}
