#pragma once
// The crowded level run the stress benchmarks share: both pets at level 60, 30 enemies that
// never die and slow shots that stay in flight, so about 100 of them crowd the screen.

#include "bench/StressStage.h"
#include "game/run/GameLayer.h"

struct CrowdedRun : StressStage {
    GameLayer* run = nullptr;
};

inline void startCrowdedRun(CrowdedRun& stage, const std::string& folder)
{
    constexpr int kEnemies = 30;
    // One far row: the run never ends and nothing else spawns.
    GameLayer* run = startLevelRun(stage, folder, "100000,0,40,40,40,40,40\n");
    stage.run = run;

    // Slow shots stay in flight long enough to crowd the screen.
    Role* role = run->getRole();
    role->setSpeed(0);
    RoleProperty roleProperty = role->getRoleProperty();
    roleProperty.bulletProperty.speed = 2;
    role->setRoleProperty(roleProperty);
    for (Pet* pet : { run->getLeftPet(), run->getRightPet() }) {
        PetProperty petProperty = pet->getPetProperty();
        petProperty.bulletProperty.speed = 1.8f;
        pet->setPetProperty(petProperty);
    }
    for (int i = 0; i < kEnemies; ++i) {
        EnemyProperty enemy;
        enemy.enemyType = ENEMY_NORMAL_1 + i % 5;
        enemy.hp = 1000000000;
        enemy.speed = 0;
        run->setEnemy(
            enemy, { 40.0f + 20.0f * static_cast<float>(i), 700.0f + 8.0f * static_cast<float>(i % 10) });
    }
}
