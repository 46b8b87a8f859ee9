/*
 * Keeps the player's level progress and turns one level table at a time into rows that a run uses
 * up. The constructor reads the progress from the save store. loadLevelConfig parses a table
 * through readRow, which also counts the enemies; getLevelConfigByDistance then takes rows out of
 * that list as the run advances, and getStarsForKills rates the run by the count made at load.
 * Playing a level again therefore needs a new load, because rows already handed out are gone.
 */
#include "content/LevelManager.h"

#include "content/LevelNumbers.h"
#include "content/LevelTables.h"
#include "engine/base/NumberText.h"
#include "persistence/GameManager.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"

#include <algorithm>

namespace {

sk::RefPtr<LevelManager> instance;

constexpr const char* availableLevelSuffix = "_AVAILABLE_LEVEL";

// The shot kind a boss fires in its battle; every other enemy gets the first boss shot.
int bossBulletType(int enemyCode)
{
    // The boss's offset in its block of codes is added to the first shot of that block:
    // ENEMY_BOSS_3 (21) gives 26 + 2 = 28.
    if (enemyCode >= ENEMY_BOSS_1 && enemyCode <= ENEMY_BOSS_6)
        return BULLET_BOSS_1 + (enemyCode - ENEMY_BOSS_1);
    if (enemyCode >= ENEMY_BOSS_7 && enemyCode <= ENEMY_BOSS_9)
        return BULLET_BOSS_7 + (enemyCode - ENEMY_BOSS_7);
    return BULLET_BOSS_1;
}

} // namespace

LevelManager* LevelManager::sharedLevelManager()
{
    if (!instance) instance = sk::makeRef<LevelManager>();
    return instance.get();
}

void LevelManager::purgeLevelManager()
{
    instance = nullptr;
}

LevelManager::LevelManager()
    : deviceID(GameManager::sharedGameManager()->getDeviceID())
    , csvParse(",")
{
    const int saved = UserDefaultEncrypt::sharedUserDefault()->getIntegerForKey(
        saveKey(deviceID, availableLevelSuffix), 1);
    // A damaged or foreign value falls back to the first level.
    if (levels::isRegularLevel(saved)) availableLevel = saved;
    currentLevel = availableLevel;
}

void LevelManager::setAvailableLevel(int level)
{
    if (!levels::isRegularLevel(level)) return;
    availableLevel = level;
    UserDefaultEncrypt* store = UserDefaultEncrypt::sharedUserDefault();
    store->setIntegerForKey(saveKey(deviceID, availableLevelSuffix), level);
    store->flush();
}

void LevelManager::setCurrentLevel(int level)
{
    if (level < 1 || level > levels::kEndlessLevel) return;
    currentLevel = level;
}

int LevelManager::loadLevelConfig(int level)
{
    if (level < 1 || level > levels::kLastTableLevel) return 0;
    if (!csvParse.openFile("config/" + std::string(LEVEL_MD5[level - 1]))) return 0;

    levelConfigs.clear();
    levelDistance = 0;
    // readRow only adds to this count, so without the reset the enemies of successive tables would
    // pile up.
    levelEnemyCount = 0;
    const unsigned rowCount = static_cast<unsigned>(csvParse.getRowCount());
    for (unsigned r = 0; r < rowCount; ++r) {
        LevelConfig config;
        readRow(r, config);
        levelConfigs.push_back(std::move(config));
    }
    if (!levelConfigs.empty()) levelDistance = levelConfigs.back().distance;
    return static_cast<int>(levelConfigs.size());
}

void LevelManager::readRow(unsigned row, LevelConfig& config)
{
    // Columns 0 and 1 hold distance and speed, 2 to 6 the lane codes, then come three per lane for
    // enemy speed, hp and hp visibility: lane 2 reads 13, 14 and 15.
    auto cell = [&](unsigned column) { return sk::leadingInt(csvParse.getData(row, column)); };
    config.distance = cell(0);
    config.roleSpeed = cell(1);
    for (unsigned lane = 0; lane < LEVEL_LANE_COUNT; ++lane) {
        const int code = cell(2 + lane);
        config.laneObjects[lane] = code;
        if (!isEnemyCode(code)) continue;
        EnemyProperty enemy;
        enemy.enemyType = code;
        enemy.bulletProperty = { bossBulletType(code), 5.0f, 0, 0.0f, true };
        enemy.zOrder = 2;
        enemy.speed = cell(7 + 3 * lane);
        enemy.hp = cell(8 + 3 * lane);
        enemy.isShooting = false;
        enemy.isActive = true;
        enemy.isHPVisible = cell(9 + 3 * lane) != 0;
        config.enemies.push_back(enemy);
        if (code != ENEMY_RUSH) ++levelEnemyCount;
    }
}

LevelConfig LevelManager::getLevelConfigByDistance(int distance)
{
    if (distance <= 0) return {};
    const auto it = std::find_if(levelConfigs.begin(), levelConfigs.end(),
        [distance](const LevelConfig& c) { return c.distance == distance; });
    if (it == levelConfigs.end()) return {};
    // The row is moved out before erase invalidates the iterator. If two rows share a distance,
    // the next call with that distance returns the second.
    LevelConfig found = std::move(*it);
    levelConfigs.erase(it);
    return found;
}

int LevelManager::getStarsForKills(int killCount) const
{
    // With 20 counted enemies the divisor is 6: 5 kills earn 1 star, 6 earn 2, 12 earn 3, and at
    // 18 the clamp holds the result at 3.
    const int divisor = std::max(1, levelEnemyCount / 3);
    return std::clamp(killCount / divisor + 1, 1, 3);
}
