#pragma once
// The set-up the stress benchmarks share: a fresh writable folder whose level 1
// table is one given row, a fixed clock, silent audio, no log, the ice and power
// pets at their top level beside the lady, and level 1 running in a headless
// loop.

#include "content/LevelManager.h"
#include "content/LevelTables.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/loop/FrameLoop.h"
#include "game/run/GameLayer.h"
#include "persistence/GameManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// One timed frame. Kept out of line so tools/bench-check.sh can count the
// instructions of these frames alone (callgrind --toggle-collect=*stressFrame*,
// which also finds a benchmark's own stressFrame... functions in its namespace).
[[gnu::noinline]] inline void stressFrame(sk::FrameLoop& loop)
{
    loop.runFrame();
}

// The timed frames of a stress benchmark: `frames`, or SKYLARK_BENCH_FRAMES when set
// (fewer frames under callgrind).
inline int stressFrames(int frames)
{
    const char* asked = std::getenv("SKYLARK_BENCH_FRAMES");
    const int count = asked ? std::atoi(asked) : 0;
    return count > 0 ? count : frames;
}

struct StressStage {
    std::string dir;
    std::unique_ptr<sk::FrameLoop> loop;
    sk::FakeClock* clock = nullptr;
};

// `folder` names the writable folder under the temporary directory; `levelRow`
// is the only line of level 1's table.
inline void startStressStage(StressStage& stage, const std::string& folder, const std::string& levelRow)
{
    stage.dir = (std::filesystem::temp_directory_path() / folder).string();
    std::filesystem::create_directories(stage.dir + "/res/config");
    std::ofstream(stage.dir + "/res/config/" + std::string(LEVEL_MD5[0])) << levelRow;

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
    stage.loop = std::make_unique<sk::FrameLoop>(stage.clock);
}

// startStressStage, then frames until the level run's collision passes run; the run.
inline GameLayer* startLevelRun(StressStage& stage, const std::string& folder, const std::string& levelRow)
{
    startStressStage(stage, folder, levelRow);
    auto* run
        = dynamic_cast<GameLayer*>(sk::Director::shared().getRunningScene()->getChildByTag(GameLayer::kTag));
    while (!run->isScheduled("collisionDetection"))
        stage.loop->runFrame();
    return run;
}
