// The level run's collision passes alone under a load given as arguments:
// enemies that never die spread over the upper half of the screen and the
// role's shots spread over the lower half, so nothing touches and the passes
// only look. Their cost should grow with the pairs near each other, not with
// enemies × shots.
#include "bench/StressStage.h"
#include "engine/loop/Director.h"
#include "game/run/GameLayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Stage : StressStage {
    GameLayer* run = nullptr;
};

// A fixed spread without a random generator: the golden-ratio sequence.
float spread(int i, float from, float to)
{
    const double phase = static_cast<double>(i) * 0.6180339887498949;
    return from + static_cast<float>(phase - static_cast<double>(static_cast<long>(phase))) * (to - from);
}

Stage buildStage(int enemies, int shots)
{
    Stage stage;
    GameLayer* run = startLevelRun(stage, "skylark2-collision-scaling", "100000,0,40,40,40,40,40\n");
    stage.run = run;
    for (int i = 0; i < enemies; ++i) {
        EnemyProperty enemy;
        enemy.enemyType = ENEMY_NORMAL_1 + i % 5;
        enemy.hp = 1000000000;
        enemy.speed = 0;
        run->setEnemy(enemy, { spread(i, 0, 640), spread(i * 7 + 3, 560, 940) });
    }
    Role* role = run->getRole();
    role->setPosition({ 320, 100 });
    const auto& bullets = run->getRoleBullets();
    while (bullets.size() < static_cast<size_t>(shots) && role->isShooting())
        run->addRoleBullet(0);
    for (size_t i = 0; i < bullets.size(); ++i)
        bullets[i]->setPosition({ spread(static_cast<int>(i) * 3 + 1, 0, 640),
            spread(static_cast<int>(i) * 5 + 2, 160, 440) });
    return stage;
}

void BM_CollisionPasses(benchmark::State& state)
{
    Stage stage = buildStage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    GameLayer* run = stage.run;
    for (auto _ : state)
        run->collisionDetection(0);
    state.counters["enemies"] = static_cast<double>(run->getEnemyList().count());
    state.counters["shots"] = static_cast<double>(run->getRoleBullets().count());
    sk::Director::purge();
    std::filesystem::remove_all(stage.dir);
}

BENCHMARK(BM_CollisionPasses)
    ->ArgsProduct({ { 10, 100, 1000 }, { 10, 100, 1000 } })
    ->ArgNames({ "enemies", "shots" })
    ->Unit(benchmark::kMicrosecond);

} // namespace
