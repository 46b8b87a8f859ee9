#include "game/run/GameLayer.h"

#include "content/LevelManager.h"
#include "content/RoleManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "game/run/RunActions.h"
#include "online/kvAnalysis.h"
#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"
#include "ui/base/BaseScene.h"

#include <algorithm>
#include <cstdio>

namespace {

struct ItemIndicator {
    const char* grey;
    const char* coloured;
    sk::Vec2 position;
};
// In the order of GameLayer::PowerUp.
constexpr std::array<ItemIndicator, 4> kIndicators { {
    { "ui/item_rush_gray.png", "ui/item_rush.png", { 40, 750 } },
    { "ui/item_power_gray.png", "ui/item_power.png", { 600, 750 } },
    { "ui/item_invincible_gray.png", "ui/item_invincible.png", { 40, 830 } },
    { "ui/item_magnet_gray.png", "ui/item_magnet.png", { 600, 830 } },
} };

constexpr std::array<const char*, 15> kEffects { "music/ready_go.mp3", "music/alarm.mp3", "music/yun.mp3",
    "music/small_coin.mp3", "music/big_coin.mp3", "music/diamond.mp3", "music/get_item.mp3", "music/bomb.mp3",
    "music/ice.mp3", "music/light.mp3", "music/enemy_dead.mp3", "music/rush_enemy.mp3",
    "music/pass_level.mp3", "music/role_rush.mp3", "music/boomExplosion.mp3" };

} // namespace

sk::RefPtr<GameLayer> GameLayer::create()
{
    return sk::createWithInit<GameLayer>();
}

sk::RefPtr<sk::Scene> GameLayer::createScene()
{
    return sceneHolding(create());
}

sk::RefPtr<sk::Scene> GameLayer::sceneHolding(const sk::RefPtr<GameLayer>& layer)
{
    if (!layer) return nullptr;
    auto scene = BaseScene::create(true);
    if (!scene) return nullptr;
    scene->addChild(layer, 0, kTag);
    return scene;
}

bool GameLayer::init()
{
    if (!BaseLayer::init()) return false;
    setKeypadEnabled(false);
    level = LevelManager::sharedLevelManager()->getCurrentLevel();
    const RoleProperty roleProperty = RoleManager::sharedRoleManager()->getCurrentRoleProperty();
    const run::PowerUpDurations durations = run::powerUpDurations(roleProperty.roleType);
    powerUps[POWER_UP_RUSH] = { durations.rush, durations.rush };
    powerUps[POWER_UP_POWER] = { durations.power, durations.power };
    powerUps[POWER_UP_INVINCIBLE] = { durations.invincible, durations.invincible };
    powerUps[POWER_UP_MAGNET] = { durations.magnet, durations.magnet };

    if (!initBackground(level) || !initSheetLayers(this) || !initRoleAndPets() || !initWidgets())
        return false;
    initItemIndicators();

    LevelManager* levels = LevelManager::sharedLevelManager();
    if (levels->loadLevelConfig(level) == 0) return false;
    levelDistance = levels->getLevelDistance();

    GameManager* profile = GameManager::sharedGameManager();
    setCurrentCoinCount(0);
    setCurrentDistance(0);
    setCurrentScore(0);
    setCurrentProgress(0);
    setInvincibleItemCount(profile->getItemInvincibleCount());
    setBoomItemCount(profile->getItemBoomCount());
    setRushItemPercent(0);
    setPowerItemPercent(0);
    setInvincibleItemPercent(0);

    auto upper = sk::Sprite::create("ui/loading1.jpg");
    auto lower = sk::Sprite::create("ui/loading2.jpg");
    if (upper && lower) {
        upper->setAnchorPoint({ 0, 0 });
        upper->setPosition(0, 480);
        lower->setAnchorPoint({ 0, 0 });
        lower->setPosition(0, 0);
        uiLayer()->addChild(upper, 2, kCurtainUpperTag);
        uiLayer()->addChild(lower, 2, kCurtainLowerTag);
    }

    sk::AudioEngine& audio = sk::AudioEngine::shared();
    for (const char* effect : kEffects)
        audio.preloadEffect(effect);
    audio.preloadBackgroundMusic("music/bg_game.mp3");

    runAction(
        run::sequence({ run::call([this] { showReadyGoAnimation(); }), run::delay(1.0f), run::call([this] {
                           showLevelStartTipContent();
                           showOpenAnimation();
                       }),
            run::delay(0.8f), run::call([this] {
                showRolePetsCutscenes();
                resumeGame();
                playGameLayerBackgroudMusic();
            }) }));

    kvAnalysis::sharedkvAnalysis()->setLevelStartTime(kvAnalysis::getTime_stamp());
    timer = levelTimer::create();
    addChild(timer);
    timer->setLevelTime(0);
    startLevelTimer();

    PlatformInfo::hideBannerAd();
    PlatformInfo::loadFullAd();
    return true;
}

bool GameLayer::initBackground(int level)
{
    int number = run::backgroundNumber(level);
    if (number == 0) number = static_cast<int>(sk::GameRandom::draw() % 5) + 1;
    char file[32];
    std::snprintf(file, sizeof file, "bg/bg_%d.jpg", number);
    backgroundFile = file;
    std::snprintf(file, sizeof file, "bg/bg_%d_blur.jpg", number);
    blurBackgroundFile = file;
    sk::TextureCache::shared().addImage(blurBackgroundFile);
    // The clouds close over the run when its boss battle opens: decoded now, not in that frame.
    for (const char* cloud : { "ui/cloud1.png", "ui/cloud2.png" })
        sk::TextureCache::shared().addImage(cloud);
    for (int i = 0; i < 2; ++i) {
        auto tile = sk::Sprite::create(backgroundFile);
        if (!tile) return false;
        tile->setAnchorPoint({ 0, 0 });
        tile->setPosition(0, 960.0f * i);
        addChild(tile, -1, kBackgroundTag + i);
    }
    return true;
}

bool GameLayer::initWidgets()
{
    auto root = sk::LayoutReader::shared().widgetFromJsonFile("GameUi.json");
    if (!root) return false;
    uiWidget = root.get();
    uiLayer()->addWidget(uiWidget);
    bindWidgets(uiWidget);
    if (sk::Widget* bar = sk::seekWidgetByName(uiWidget, "Image_distance"))
        distanceHead = bar->seekWidgetByName("Image_distance_head");
    return true;
}

void GameLayer::initItemIndicators()
{
    for (size_t i = 0; i < kIndicators.size(); ++i) {
        auto icon = sk::Sprite::create(kIndicators[i].grey);
        auto colour = sk::Sprite::create(kIndicators[i].coloured);
        if (!icon || !colour) continue;
        auto progress = sk::ProgressTimer::create(colour);
        icon->setScale(0.5f);
        icon->setPosition(kIndicators[i].position);
        progress->setType(sk::ProgressTimerType::Radial);
        progress->setScale(0.5f);
        progress->setPosition(kIndicators[i].position);
        progress->setPercentage(0);
        uiLayer()->addChild(icon);
        uiLayer()->addChild(progress);
        itemIcons[i] = icon.get();
        itemProgress[i] = progress.get();
    }
}

void GameLayer::startLevelTimer()
{
    if (!timer) return;
    levelTimer* t = timer.get();
    t->schedule([t](float dt) { t->updateLevelTime(dt); }, "updateLevelTime", 1.0f);
}

void GameLayer::stopLevelTimer()
{
    if (timer) timer->unschedule("updateLevelTime");
}

void GameLayer::reportLevel(int flag)
{
    stopLevelTimer();
    kvAnalysis::sharedkvAnalysis()->levels_info_push(kvAnalysis::sharedkvAnalysis()->getLevelStartTime(),
        kvAnalysis::getTime_stamp(), flag, level, getLevelTime());
}

// --- Displays ---

void GameLayer::setCurrentProgress(float progress)
{
    if (distanceHead && progress >= 0 && progress <= 1) distanceHead->setPositionX(254 * progress - 127);
}

void GameLayer::setPowerUpPercent(PowerUp kind, int percent)
{
    sk::ProgressTimer* progress = itemProgress[kind];
    if (!progress) return;
    progress->setPercentage(static_cast<float>(percent));
    if (percent < 1) {
        progress->setScale(0.5f);
        itemIcons[kind]->setScale(0.5f);
    }
}

void GameLayer::setRushItemPercent(int percent)
{
    setPowerUpPercent(POWER_UP_RUSH, percent);
}

void GameLayer::setPowerItemPercent(int percent)
{
    setPowerUpPercent(POWER_UP_POWER, percent);
}

void GameLayer::setMagnetizingItemPercent(int percent)
{
    setPowerUpPercent(POWER_UP_MAGNET, percent);
}

void GameLayer::setInvincibleItemPercent(int percent)
{
    setPowerUpPercent(POWER_UP_INVINCIBLE, percent);
}

void GameLayer::updateUI(float)
{
    setCurrentDistance(static_cast<int>(currentDistance));
    setCurrentCoinCount(currentCoinCount);
    setCurrentScore(currentScore);
}

// --- Music ---

void GameLayer::playGameLayerBackgroudMusic()
{
    if (GameManager::sharedGameManager()->getSoundEnable())
        sk::AudioEngine::shared().playBackgroundMusic("music/bg_game.mp3", true);
}
