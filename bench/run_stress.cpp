// A crowded level run, logic only (no drawing): both pets at level 60, power and
// magnet on, 30 enemies that never die and about 100 shots in flight. Reports the
// time per frame and the heap allocations per steady-state frame (counted by the
// replaced global operator new below).
#include "content/LevelManager.h"
#include "content/LevelTables.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/run/GameLayer.h"
#include "persistence/GameManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>

namespace {
std::atomic<long> allocations { 0 };
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr int kEnemies = 30;
constexpr int kWarmUpFrames = 1800;
constexpr int kRefreshFrames = 300; // power and magnet are restarted this often, outside the timing
constexpr int kSettleFrames = 60; // the restart's icon pulse ends within a second

struct Stage {
    std::string dir;
    std::unique_ptr<sk::HeadlessLoop> loop;
    sk::FakeClock* clock = nullptr;
    GameLayer* run = nullptr;
};

Stage buildStage()
{
    Stage stage;
    stage.dir = (std::filesystem::temp_directory_path() / "skylark2-run-stress").string();
    std::filesystem::create_directories(stage.dir + "/res/config");
    // One far row: the run never ends and nothing else spawns.
    std::ofstream(stage.dir + "/res/config/" + std::string(LEVEL_MD5[0])) << "100000,0,40,40,40,40,40\n";

    sk::setLogSink([](std::string_view, std::string_view) {});
    auto clock = std::make_unique<sk::FakeClock>(sk::TimeValue { 1700000000, 0 });
    stage.clock = clock.get();
    sk::Clock::install(std::move(clock));
    sk::AudioEngine::install(std::make_unique<sk::SilentAudioEngine>());
    sk::FileUtils& files = sk::FileUtils::shared();
    files.setResourceRoots({ std::string(SKYLARK_BENCH_ASSETS) });
    files.setWritablePath(stage.dir);
    files.addSearchPath(stage.dir + "/res", true);

    GameManager::sharedGameManager()->setSoundEnable(false);
    PetManager* pets = PetManager::sharedPetManager();
    pets->setLeftPetType(PET_ICE);
    pets->setRightPetType(PET_POWER);
    for (PetType type : { PET_ICE, PET_POWER })
        while (pets->getPetLevel(type) < PET_MAX_LEVEL)
            pets->upgradePetLevel(type);
    RoleManager::sharedRoleManager()->setCurrentRoleType(ROLE_LADY);
    LevelManager::sharedLevelManager()->setCurrentLevel(1);

    sk::Director& director = sk::Director::shared();
    director.runWithScene(GameLayer::createScene());
    stage.loop = std::make_unique<sk::HeadlessLoop>(director, stage.clock);
    auto* run = dynamic_cast<GameLayer*>(director.getRunningScene()->getChildByTag(GameLayer::kTag));
    stage.run = run;
    while (!run->isScheduled("collisionDetection"))
        stage.loop->runFrame();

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
    return stage;
}

void refreshPowerUps(GameLayer* run)
{
    run->roleStartPowering();
    run->roleStartMagnetizing();
}

void BM_LevelRunFrame(benchmark::State& state)
{
    Stage stage = buildStage();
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
        stage.loop->runFrame();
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

BENCHMARK(BM_LevelRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
