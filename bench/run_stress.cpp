// A crowded level run, logic only (no drawing): both pets at level 60, power and
// magnet on, 30 enemies that never die and about 100 shots in flight. Reports the
// time per frame and the heap allocations per steady-state frame (counted by the
// replaced global operator new of bench/CountingNew.h).
#include "bench/CountingNew.h"
#include "bench/CrowdedRun.h"
#include "engine/loop/Director.h"
#include "game/run/GameLayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kWarmUpFrames = 1800;
constexpr int kRefreshFrames = 300; // power and magnet are restarted this often, outside the timing
constexpr int kSettleFrames = 60; // the restart's icon pulse ends within a second

CrowdedRun buildStage()
{
    CrowdedRun stage;
    startCrowdedRun(stage, "skylark2-run-stress");
    return stage;
}

void refreshPowerUps(GameLayer* run)
{
    run->roleStartPowering();
    run->roleStartMagnetizing();
}

void BM_LevelRunFrame(benchmark::State& state)
{
    CrowdedRun stage = buildStage();
    GameLayer* run = stage.run;
    refreshPowerUps(run);
    for (int i = 0; i < kWarmUpFrames; ++i)
        stage.loop->runFrame();

    long frames = 0;
    long allocated = 0;
    size_t shots = 0;
    for (auto _ : state) {
        if (frames % kRefreshFrames == 0) {
            state.PauseTiming();
            refreshPowerUps(run);
            for (int i = 0; i < kSettleFrames; ++i)
                stage.loop->runFrame();
            state.ResumeTiming();
        }
        const long before = allocations.load(std::memory_order_relaxed);
        stressFrame(*stage.loop);
        allocated += allocations.load(std::memory_order_relaxed) - before;
        shots += run->getRoleBullets().size() + run->getPetBullets().size();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["shots"] = static_cast<double>(shots) / static_cast<double>(frames);
    state.counters["enemies"] = static_cast<double>(run->getEnemyList().size());
    sk::Director::purge();
    std::filesystem::remove_all(stage.dir);
}

BENCHMARK(BM_LevelRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(stressFrames(3000));

} // namespace
