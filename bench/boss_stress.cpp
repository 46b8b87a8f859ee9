// The last boss's battle at its busiest, logic only (no drawing): boss 9 that
// never dies, an extra circle fan every 10 frames on top of its script, a rush
// enemy every 30 frames, the ice and power pets at level 60 and an invincible role in the
// middle of it all. Reports the time per frame and the heap allocations per
// steady-state frame (counted by the replaced global operator new of
// bench/CountingNew.h).
#include "bench/CountingNew.h"
#include "bench/StressStage.h"
#include "engine/loop/Director.h"
#include "game/boss/GameBossDialogLayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kWarmUpFrames = 600;
constexpr int kFanEvery = 10;
constexpr int kRushEvery = 30;

struct Stage : StressStage {
    GameBossDialogLayer* battle = nullptr;
};

GameBossDialogLayer* shownBattle()
{
    sk::Scene* scene = sk::Director::shared().getRunningScene();
    return scene ? dynamic_cast<GameBossDialogLayer*>(scene->getChildByTag(GameBossDialogLayer::kTag))
                 : nullptr;
}

Stage buildStage()
{
    Stage stage;
    // Boss 9 (a billion hit points) in the middle lane at distance 20.
    startStressStage(
        stage, "skylark2-boss-stress", "20,5,40,40,33,40,40,0,0,0,0,0,0,0,1000000000,1,0,0,0,0,0,0\n");
    while (!shownBattle())
        stage.loop->runFrame();
    stage.battle = shownBattle();
    // The new boss has landed and the role flies.
    while (!stage.battle->getRole()->isActive() || stage.battle->getEnemyList().count() == 0)
        stage.loop->runFrame();
    stage.battle->getRole()->setInvincible(true);
    return stage;
}

void BM_BossBattleFrame(benchmark::State& state)
{
    Stage stage = buildStage();
    GameBossDialogLayer* battle = stage.battle;
    long frames = 0;
    auto frame = [&](bool timed) {
        if (frames % kFanEvery == 0) battle->set7BulletAndCircleMove();
        if (frames % kRushEvery == 0) battle->setRushEnemyAtRolePositionX();
        timed ? stressFrame(*stage.loop) : stage.loop->runFrame();
        ++frames;
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame(false);

    long allocated = 0;
    size_t shots = 0;
    size_t enemies = 0;
    const long timed = frames;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        frame(true);
        allocated += allocations.load(std::memory_order_relaxed) - before;
        shots += battle->getEnemyBullets().count() + battle->getRoleBullets().count()
            + battle->getPetBullets().count();
        enemies += battle->getEnemyList().count();
    }
    const auto count = static_cast<double>(frames - timed);
    state.counters["allocs/frame"] = static_cast<double>(allocated) / count;
    state.counters["shots"] = static_cast<double>(shots) / count;
    state.counters["enemies"] = static_cast<double>(enemies) / count;
    sk::Director::purge();
    std::filesystem::remove_all(stage.dir);
}

BENCHMARK(BM_BossBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(stressFrames(3000));

} // namespace
