/*
 * Turns a launch request into a running game, reacts when the app leaves or regains the screen,
 * and tears down shared services at the end. The launch reads the frame size from the director, so
 * that size must be set beforehand. Screen geometry, task queues, search paths and the sound
 * switch are all in place before the first scene is built, since building it may already use them.
 * The destructor takes back the queues and the dialog handler that the launch installed.
 */
#include "app/GameApplication.h"

#include "app/FirstScene.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/fx/ArmatureDataManager.h"
#include "engine/io/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/LayoutReader.h"
#include "online/DownloadManager.h"
#include "online/RedemptionCodeDialogUi.h"
#include "online/kvAnalysis.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"

#include <cmath>

namespace {

constexpr sk::Size kBaseDesignSize { 640, 960 };

// Resources are looked up in the language folder first.
void putLanguageFirst()
{
    // Works on a copy of the list, so nothing changes until it is set back; a second call would
    // add the folder twice.
    sk::FileUtils& files = sk::FileUtils::shared();
    std::vector<std::string> paths = files.searchPaths();
    paths.insert(paths.begin(), PlatformInfo::getLanguage());
    files.setSearchPaths(std::move(paths));
}

void recordLaunch()
{
    kvAnalysis* analysis = kvAnalysis::sharedkvAnalysis();
    if (!analysis) return;
    analysis->kvConfig();
    analysis->setKvLogFlag(true);
    analysis->gameLanched();
}

} // namespace

GameApplication::GameApplication(LaunchOptions options)
    : options_(options)
{
}

GameApplication::~GameApplication()
{
    RoleManager::purgeRoleManager();
    PetManager::purgePetManager();
    LevelManager::purgeLevelManager();
    RedemptionCodeManager::installUi(nullptr);
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::AudioEngine::end();
    // The layout reader also forgets its registered widget types.
    sk::LayoutReader::purge();
    sk::ArmatureDataManager::purge();
    // The HTTP worker and the pack download post into the director's queue: they stop
    // before the director goes.
    sk::HttpClient::setSharedQueue(nullptr);
    DownloadManager::setReportQueue(nullptr);
}

sk::Size GameApplication::designSizeFor(sk::Size frame)
{
    const float rw = frame.width / kBaseDesignSize.width;
    const float rh = frame.height / kBaseDesignSize.height;
    // A 1080 x 1920 frame gives rw = 1.6875 and rh = 2, so k is about 1.185 and the design size
    // about 758.5 x 1137.8. A 0 x 0 frame gives NaN and a zero width alone gives infinity; both
    // end up as k = 1.
    float k = (rw <= rh || std::isnan(rw) || std::isnan(rh)) ? rh / rw : rw / rh;
    // A frame without area has no shape to follow: keep the base size.
    if (!std::isfinite(k)) k = 1;
    return { kBaseDesignSize.width * k, kBaseDesignSize.height * k };
}

bool GameApplication::launch()
{
    sk::Director& director = sk::Director::shared();
    const sk::Size design = designSizeFor(director.getFrameSize());
    director.setDesignResolutionSize(design.width, design.height, sk::ResolutionPolicy::NoBorder);
    director.setAnimationInterval(1.0 / 60);
    // The size is asked of the director on each call, not captured here, so callers get the
    // current one.
    PlatformInfo::setFrameSizeProvider([] {
        const sk::Size frame = sk::Director::shared().getFrameSize();
        return PlatformInfo::FrameSize { frame.width, frame.height };
    });
    sk::HttpClient::setSharedQueue(&director.getGameThreadQueue());
    DownloadManager::setReportQueue(&director.getGameThreadQueue());

    putLanguageFirst();
    if (GameManager* profile = GameManager::sharedGameManager())
        profile->setSoundEnable(PlatformInfo::isMusicEnabled());
    recordLaunch();
    RedemptionCodeManager::installUi(std::make_unique<RedemptionCodeDialogUi>());
    const sk::RefPtr<sk::Scene> first = createFirstScene(options_);
    // A missing run still counts as a handled launch: the director is ended and the volumes below
    // are not touched. The logged default of 1 matches the level createFirstScene falls back to
    // for autoplay alone.
    if (!first) {
        sk::log("the run of level %d cannot start: its level table is missing", options_.level.value_or(1));
        director.end();
        return true;
    }
    director.runWithScene(first);

    sk::AudioEngine& audio = sk::AudioEngine::shared();
    audio.setBackgroundMusicVolume(1.0f);
    audio.setEffectsVolume(1.0f);
    return true;
}

void GameApplication::enterBackground()
{
    sk::Director::shared().stopAnimation();
    sk::AudioEngine::shared().pauseBackgroundMusic();
}

void GameApplication::enterForeground()
{
    sk::Director::shared().startAnimation();
    sk::AudioEngine::shared().resumeBackgroundMusic();
}
