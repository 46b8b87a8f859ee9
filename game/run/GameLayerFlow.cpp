// Pause and resume, the role's death and relive, passing, saving, restarting
// and leaving a run.

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "game/run/GameLayer.h"
#include "game/run/RunActions.h"
#include "game/run/RunExits.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"
#include "platform/PlatformInfo.h"
#include "ui/base/BaseScene.h"

namespace {

// Steps stopped by a pause; shots in flight keep moving.
constexpr float kShakeDistance = 120;
constexpr int kCurtainZOrder = 2;
const sk::Vec2 kFlyOut { 320, 1200 };

enum LevelReport { REPORT_FAILED = -1, REPORT_LEFT = 0, REPORT_PASSED = 1 };

} // namespace

bool GameLayer::shootsInThisLevel() const
{
    return !run::isNoShootLevel(level);
}

void GameLayer::pauseGame()
{
    if (!role) return;
    role->setShooting(false);
    for (Pet* pet : { leftPet.get(), rightPet.get() })
        if (pet) pet->setShooting(false);
    role->setActive(false);
    if (pauseButton) pauseButton->setTouchEnabled(false);
    setKeypadEnabled(false);
    run::unschedulePausableSteps<GameLayer>(*this, playSteps());
    stopPowerUpTimers();
    stopLevelTimer();
}

void GameLayer::resumeGame()
{
    if (!role) return;
    const bool shooting = shootsInThisLevel();
    role->setShooting(shooting);
    role->setActive(true);
    if (pauseButton) pauseButton->setTouchEnabled(true);
    setKeypadEnabled(true);

    for (Pet* pet : { leftPet.get(), rightPet.get() }) {
        if (!pet) continue;
        pet->setActive(true);
        pet->setShooting(shooting);
    }
    run::scheduleSteps<GameLayer>(*this, playSteps());
    resumePowerUpTimers();
    startLevelTimer();
}

std::span<const run::Step<GameLayer>> GameLayer::playSteps()
{
    // The shots' movers keep running while paused, so shots already fired fly on.
    static constexpr run::Step<GameLayer> kSteps[] {
        { "collisionDetection", [](GameLayer& o, float dt) { o.collisionDetection(dt); },
            [](const GameLayer&) { return run::kEveryFrame; } },
        { "itemsMagnetizing", [](GameLayer& o, float dt) { o.itemsMagnetizing(dt); },
            [](const GameLayer&) { return 0.1f; } },
        { "updateBackground", [](GameLayer& o, float dt) { o.updateBackground(dt); },
            [](const GameLayer&) { return run::kEveryFrame; } },
        { "addBarriersEnemys", [](GameLayer& o, float dt) { o.addBarriersEnemys(dt); },
            [](const GameLayer&) { return run::kEveryFrame; } },
        { "addRoleBullet", [](GameLayer& o, float dt) { o.addRoleBullet(dt); },
            [](const GameLayer& l) { return l.role->getRoleProperty().shootInterval; } },
        { "addLeftPetBullet", [](GameLayer& o, float dt) { o.addLeftPetBullet(dt); },
            [](const GameLayer& l) {
                return l.leftPet ? l.leftPet->getPetProperty().shootInterval : run::kNotScheduled;
            } },
        { "addRightPetBullet", [](GameLayer& o, float dt) { o.addRightPetBullet(dt); },
            [](const GameLayer& l) {
                return l.rightPet ? l.rightPet->getPetProperty().shootInterval : run::kNotScheduled;
            } },
        { "updatePetBullet", [](GameLayer& o, float dt) { o.updatePetBullet(dt); },
            [](const GameLayer& l) {
                return l.leftPet || l.rightPet ? run::kEveryFrame : run::kNotScheduled;
            },
            false },
        { "updateRoleBullet", [](GameLayer& o, float dt) { o.updateRoleBullet(dt); },
            [](const GameLayer&) { return run::kEveryFrame; }, false },
        { "updateUI", [](GameLayer& o, float dt) { o.updateUI(dt); }, [](const GameLayer&) { return 0.2f; } },
    };
    return kSteps;
}

void GameLayer::resume_callback()
{
    showReadyGoAnimation();
    if (role) role->setActive(true);
    runAction(run::sequence({ run::delay(1.0f), run::call([this] { resumeGame(); }) }));
}

void GameLayer::button_pause_touchEvent()
{
    playClickedEffect();
    pauseGame();
    showPauseDialog();
}

void GameLayer::keyBackClicked()
{
    button_pause_touchEvent();
}

// --- Death and relive ---

void GameLayer::roleHit()
{
    role->destroy();
    showDieAnimation();
    runAction(run::sequence({ run::delay(0.5f), run::call([this] { offerRelive(); }) }));
}

void GameLayer::offerRelive()
{
    if (role && role->getRoleProperty().roleType == ROLE_QUEEN && !queenRelived) {
        showQueenReliveDialog();
        return;
    }
    ++deathCount;
    showReliveDialog();
}

int GameLayer::getRelivePrice() const
{
    return run::relivePrice(deathCount, level);
}

void GameLayer::queenRelive()
{
    queenRelived = true;
    reliveRole();
}

void GameLayer::gotoPayforRelive()
{
    GameManager* profile = GameManager::sharedGameManager();
    const int price = getRelivePrice();
    if (profile->getCoinCount() < price) return;
    profile->setCoinCount(profile->getCoinCount() - price);
    reliveRole();
}

void GameLayer::reliveRole()
{
    showReadyGoAnimation();
    role->relive();
    role->setActive(true);
    runAction(run::sequence({ run::delay(1.0f), run::call([this] {
                                 roleStartInvincible();
                                 resumeGame();
                             }) }));
}

void GameLayer::endRoleStates()
{
    if (!role) return;
    role->setInvincible(false);
    role->setMagnetizing(false);
    role->setPowering(false);
    role->setProtecting(false);
    role->setRushing(false);
}

void GameLayer::showDieAnimation()
{
    playEffect("music/role_dead.mp3");
    switchBackground(false);
    endRoleStates();
    setRushItemPercent(0);
    setPowerItemPercent(0);
    setInvincibleItemPercent(0);
    setMagnetizingItemPercent(0);
    pauseGame();
    shakeScreen();
}

void GameLayer::shakeScreen()
{
    auto shake = [](sk::Node* node) {
        if (!node) return;
        node->runAction(run::sequence({ sk::MoveBy::create(0.06f, { 0, -kShakeDistance }),
            run::eased(sk::MoveBy::create(1.0f, { 0, kShakeDistance }), sk::Easing::ExponentialOut) }));
    };
    shake(getChildByTag(kBackgroundTag));
    shake(getChildByTag(kBackgroundTag + 1));
    shake(role);
    for (size_t i = 0; i < enemyList.size(); ++i)
        shake(enemyList[i]);
    for (size_t i = 0; i < items.size(); ++i)
        shake(items[i]);
}

// --- Passing, failing and saving ---

void GameLayer::passLevel()
{
    // The labels refresh every 0.2 s: show the distance, score and coins the pass dialog shows.
    updateUI(0);
    const SaveCommit commit;
    runResult = RunResult::Passed; // before the save: only a passed run earns stars
    saveGameData();
    LevelManager* levels = LevelManager::sharedLevelManager();
    if (level == levels->getAvailableLevel()) {
        PlatformInfo::unlockLevelAchievements(level);
        AchievementManager::sharedAchievementManager()->unlockAchievementStep("PASS_LEVEL", level);
        levels->setAvailableLevel(levels->getAvailableLevel() + 1);
    }
    if (role) {
        endRoleStates();
        const sk::Vec2 offset = kFlyOut - role->getPosition();
        role->runAction(sk::MoveBy::create(1.5f, offset));
        for (Pet* pet : { leftPet.get(), rightPet.get() })
            if (pet) pet->runAction(sk::MoveBy::create(1.5f, offset));
    }
    switchBackground(false);
    playParticle("particle/end_line.plist", { 320, 480 });
    pauseGame();
    if (levels::isBonusLevel(level)) {
        GameManager* profile = GameManager::sharedGameManager();
        profile->setItemInvincibleCount(profile->getItemInvincibleCount() + run::kBonusInvincibleReward);
        runAction(run::sequence({ run::delay(1.0f), run::call([this] { showPassLevelDialog(); }),
            run::delay(0.5f), run::call([this] { showGetInvincibleRewardDialog(); }) }));
    } else {
        runAction(run::sequence({ run::delay(1.0f), run::call([this] { showPassLevelDialog(); }) }));
    }
    reportLevel(REPORT_PASSED);
}

void GameLayer::saveGameData()
{
    const SaveCommit commit;
    saveRunTotals();
    GameManager* profile = GameManager::sharedGameManager();
    AchievementManager* achievements = AchievementManager::sharedAchievementManager();
    // A failed or abandoned run keeps the level's stars: it can neither lower them nor
    // give stars to a level it did not pass.
    if (runResult == RunResult::Passed) {
        savedStars = LevelManager::sharedLevelManager()->getStarsForKills(killCount);
        profile->setLevelStarCount(level, savedStars);
    }
    const int starSteps = run::reachedSteps(profile->getTotalStarCount(), run::kStarThresholds);
    for (int step = 1; step <= starSteps; ++step)
        achievements->unlockAchievementStep("STAR_COUNT", step);
}

void GameLayer::saveRunTotals()
{
    GameManager* profile = GameManager::sharedGameManager();
    AchievementManager* achievements = AchievementManager::sharedAchievementManager();
    profile->setHighSocre(currentScore);
    profile->setFarthestDistance(static_cast<int>(currentDistance));
    profile->setCoinCount(profile->getCoinCount() + currentCoinCount);

    profile->addTotalKill(killCount);
    const int totalKills = profile->getTotalKill();
    const int killSteps = run::reachedSteps(totalKills, run::kKillThresholds);
    for (int step = 1; step <= killSteps; ++step)
        achievements->unlockAchievementStep("KILL_ENEMY", step);
    PlatformInfo::sendTotalKilled(totalKills);
    PlatformInfo::incrementKilledAchievements(killCount);
}

void GameLayer::failRun()
{
    const SaveCommit commit;
    saveGameData();
    runResult = RunResult::Failed;
    PlatformInfo::showFullAd();
    reportLevel(REPORT_FAILED);
}

// --- Restart and leaving ---

void GameLayer::restartGame()
{
    closeCurtainAndRestart(uiLayer(), kCurtainZOrder);
}

void GameLayer::closeCurtainAndRestart(sk::Node* stage, int zOrder)
{
    pauseGame();
    sk::AudioEngine::shared().pauseBackgroundMusic();
    reportLevel(REPORT_LEFT);
    auto upper = sk::Sprite::create("ui/loading1.jpg");
    auto lower = sk::Sprite::create("ui/loading2.jpg");
    if (!stage || !upper || !lower) {
        reEnterGameLayer_callback();
        return;
    }
    upper->setAnchorPoint({ 0, 0 });
    upper->setPosition(0, 960);
    lower->setAnchorPoint({ 0, 0 });
    lower->setPosition(0, -480);
    stage->addChild(upper, zOrder);
    stage->addChild(lower, zOrder);
    upper->runAction(run::sequence({ sk::MoveTo::create(0.6f, { 0, 480 }), run::delay(0.1f),
        run::call([this] { reEnterGameLayer_callback(); }) }));
    lower->runAction(sk::MoveTo::create(0.6f, { 0, 0 }));
}

void GameLayer::reEnterGameLayer_callback()
{
    if (auto scene = createScene()) sk::Director::shared().replaceScene(scene);
}

void GameLayer::config2SelectLevelLayer()
{
    const SaveCommit commit;
    reportLevel(REPORT_LEFT);
    saveGameData();
    transition2SelectLevelLayer();
}

void GameLayer::transition2SelectLevelLayer()
{
    leaveToMaps(false);
}

void GameLayer::passLevel2SelectLevelLayer()
{
    leaveToMaps(true);
}

void GameLayer::leaveToMaps(bool afterPass)
{
    transition2Layer(createScreenAfterRun(afterPass), true);
    sk::AudioEngine::shared().stopBackgroundMusic();
    if (GameManager::sharedGameManager()->getSoundEnable())
        sk::AudioEngine::shared().playBackgroundMusic("music/bg_start.mp3", false);
}

// --- Boss hand-over ---

void GameLayer::setRunCounters(int coins, int score, int kills, int deaths)
{
    currentCoinCount = coins;
    currentScore = score;
    killCount = kills;
    deathCount = deaths;
    setCurrentCoinCount(currentCoinCount);
    setCurrentScore(currentScore);
}

void GameLayer::exitBossDialogLayer_callback(int coins, int score, int kills, int deaths)
{
    setRunCounters(coins, score, kills, deaths);
    showCloudOutAnimation();
    if (role) role->setActive(true);
    runAction(run::sequence({ run::delay(1.5f), run::call([this] { showReadyGoAnimation(); }),
        run::delay(1.0f), run::call([this] { resumeGame(); }) }));
}
