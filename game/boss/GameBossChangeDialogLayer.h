#pragma once
// The last boss's battle: the boss first shows itself in boss 8's form, out of
// reach (not in the enemy list), changes form in seven flashes, then drops into
// place as boss 9 and only then starts its script. From there on it is the
// battle of GameBossDialogLayer.

#include "game/boss/GameBossDialogLayer.h"

class GameBossChangeDialogLayer : public GameBossDialogLayer {
public:
    static sk::RefPtr<GameBossChangeDialogLayer> create(GameLayer* owner, const std::string& backgroundFile,
        int coins, int score, int kills, float distance, int itemCount, int reliveCount,
        const EnemyProperty& boss, ExitCallback exitCallback);

    // Keeps the script for the landed boss.
    void showBossMoveShootAnimation(sk::Action* script) override;
    // One flash somewhere around the boss.
    virtual void showBossChangeAnimation();
    // Replaces the first form by boss 9, which lands with a bounce.
    virtual void showNewBoss();
    virtual void showBossMoveShootAnimationCallback();

protected:
    bool initBoss(const EnemyProperty& property) override;
    void runOpening() override;
};
