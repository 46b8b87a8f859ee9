#include "game/run/GameEndlessLayer.h"

#include "content/LevelManager.h"
#include "engine/base/Random.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"

sk::RefPtr<GameEndlessLayer> GameEndlessLayer::create()
{
    return sk::createWithInit<GameEndlessLayer>();
}

sk::RefPtr<sk::Scene> GameEndlessLayer::createScene()
{
    return sceneHolding(create());
}

int GameEndlessLayer::chooseTable()
{
    const int table = static_cast<int>(sk::GameRandom::draw() % kTableCount) + kFirstTable;
    LevelManager::sharedLevelManager()->setCurrentLevel(table);
    return table;
}

bool GameEndlessLayer::init()
{
    chooseTable();
    return GameLayer::init();
}

void GameEndlessLayer::setCurrentProgress(float)
{
}

void GameEndlessLayer::showLevelStartTipContent()
{
    showStartTip(GameManager::sharedGameManager()->getString("levelStartContent_48"));
}

void GameEndlessLayer::saveGameData()
{
    const SaveCommit commit;
    saveRunTotals();
}

std::string GameEndlessLayer::bossWarningText() const
{
    return GameManager::sharedGameManager()->getString("bossTipContent1");
}

void GameEndlessLayer::addBarriersEnemys(float)
{
    if (tableLoading) return;
    LevelManager* levels = LevelManager::sharedLevelManager();
    if (static_cast<float>(levels->getLevelDistance()) <= currentDistance - tableStartDistance) {
        tableLoading = true;
        level = chooseTable();
        levels->loadLevelConfig(level);
        levelDistance = levels->getLevelDistance();
        tableStartDistance = currentDistance;
        tableLoading = false;
        return;
    }
    const int distance
        = static_cast<int>(static_cast<float>(static_cast<int>(currentDistance)) - tableStartDistance);
    const LevelConfig row = levels->getLevelConfigByDistance(distance);
    if (row.distance <= 9) return;
    spawnRow(row);
}
