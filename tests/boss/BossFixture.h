#pragma once
// A boss battle reached the way a player reaches it: a level whose table holds
// one boss row early on, played until the battle is open and fighting.

#include "game/boss/GameBossDialogLayer.h"
#include "tests/run/RunFixture.h"

class BossTest : public RunTest {
protected:
    static constexpr int kBossRow = 20;

    // Writes `level` with the boss of `bossType` (and `hp`) at distance 20, starts the
    // run and plays until the battle is over it; null if it never opens.
    GameBossDialogLayer* reachBattle(int level, int bossType, int hp, RoleType role = ROLE_LADY);
    // Then until its role flies and shoots (the opening is over).
    GameBossDialogLayer* startBattle(int level, int bossType, int hp, RoleType role = ROLE_LADY);
    GameBossDialogLayer* battle() const;
    // Shots of the boss in flight.
    size_t bossShots() const;
    size_t rushEnemies() const;
    // Holds the battle's role still at `at` (the test plays the finger).
    void moveRole(sk::Vec2 at) const;
    // Particle effects of `file` now playing in the battle.
    int particles(const std::string& file) const;
};
