// The gallery's level runs and boss battles: a run crowded, rushing and invincible, the
// relive offer, each boss mid-volley and the changing boss's flashes.
#include "tests/gallery/GalleryScreens.h"

#include "content/LevelManager.h"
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
constexpr int kSecondMapLevel = 31;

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

// The run of `level` (boss row at the start) started as the pre-game screen starts it,
// played until its boss battle is open.
GameBossDialogLayer* openBossBattle(GalleryDriver& d, int level)
{
    d.launchOnce();
    LevelManager* levels = LevelManager::sharedLevelManager();
    // Levels 31 to 42 and the bonus levels 46 and 47 come with the level pack.
    const bool secondMap = (level >= kSecondMapLevel && level <= 42) || level >= 46;
    if (secondMap) {
        d.installLevelPack();
        levels->setAvailableLevel(42);
    } else {
        levels->setAvailableLevel(std::min(level, 30));
    }
    bringBossToTheStart(d, level);
    levels->setCurrentLevel(level);
    d.harness.director().replaceScene(GameLayer::createScene());
    const auto battle = [&d] { return d.harness.findByTag<GameBossDialogLayer>(GameBossDialogLayer::kTag); };
    EXPECT_TRUE(d.harness.runUntil([&] { return battle() != nullptr; }, 900))
        << "no battle in level " << level;
    return battle();
}

void showBossVolley(GalleryDriver& d, int level)
{
    GameBossDialogLayer* battle = openBossBattle(d, level);
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(d.harness.runUntil([battle] { return battle->getEnemyBullets().count() > 0; }, 900));
    d.harness.runSeconds(kVolleySeconds);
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
        // Level 20 sends its densest rows from 80 m on.
        { "level-run-crowded", [](GalleryDriver& d) { d.run(20, 8); } },
        { "level-run-rushing",
            [](GalleryDriver& d) {
                runWithPowerUp(
                    d, 1, 4, [](GalleryDriver& g) { g.levelRun()->roleStartRushing(); }, 1);
            } },
        { "level-run-invincible",
            [](GalleryDriver& d) {
                runWithPowerUp(
                    d, 1, 4,
                    [](GalleryDriver& g) {
                        GameManager::sharedGameManager()->setItemInvincibleCount(1);
                        g.harness.tap(g.centreOf("Button_invincible"), 1);
                    },
                    1);
            } },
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
            } },
    };
    // The levels of the nine bosses, boss types 19 to 24 and 31 to 33.
    for (const auto& [name, level] :
        { std::pair { "boss-1", 6 }, { "boss-2", 12 }, { "boss-3", 18 }, { "boss-4", 24 }, { "boss-5", 30 },
            { "boss-6", 45 }, { "boss-7", 36 }, { "boss-8", 46 }, { "boss-9", 42 } }) {
        screens.push_back({ name, [level = level](GalleryDriver& d) { showBossVolley(d, level); } });
    }
    // Three flashes at once: two of the first pair, one of the second.
    screens.push_back({ "boss-9-change", [](GalleryDriver& d) {
                           GameBossDialogLayer* battle = openBossBattle(d, 42);
                           ASSERT_NE(battle, nullptr);
                           ASSERT_TRUE(d.harness.runUntil([battle] { return flashing(battle); }, 600));
                           d.harness.runSeconds(0.35f);
                       } });
    return screens;
}
