#pragma once
// The endless run (level 48): the tables of randomly chosen regular levels
// 1-30, one after another, with no passing distance. Everything else is the
// level run's; a restart makes a regular run of the table in use.

#include "content/LevelNumbers.h"
#include "game/run/GameLayer.h"

class GameEndlessLayer : public GameLayer {
public:
    static constexpr int kFirstTable = levels::kFirstLevel;
    static constexpr int kTableCount = levels::kLastFirstMapLevel;

    static sk::RefPtr<GameEndlessLayer> create();
    // A new scene holding a new endless run (tag 11001).
    static sk::RefPtr<sk::Scene> createScene();
    // Chooses the first table, then sets up as the level run does.
    bool init() override;

    // The progress marker stays at its start.
    void setCurrentProgress(float progress) override;
    void showLevelStartTipContent() override;
    // Records, coins and kills; no stars.
    void saveGameData() override;
    void addBarriersEnemys(float dt) override;

    float getTableStartDistance() const { return tableStartDistance; }

protected:
    std::string bossWarningText() const override;

private:
    // A random regular level, made the current one.
    static int chooseTable();

    float tableStartDistance = 0;
    bool tableLoading = false;
};
