// Set-up, pause and resume, death and relive, the item buttons and the ways
// out of a boss battle.

#include "game/boss/GameBossDialogLayer.h"

#include "content/LevelManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/ui/Widget.h"
#include "game/run/GameLayer.h"
#include "game/run/ReliveOffer.h"
#include "game/run/RunActions.h"
#include "game/run/RunRules.h"
#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"
#include "ui/dialogs/ConfigDialogLayer.h"

#include <string>

namespace {

// Centre of the 640-wide field that the tips, at x 320, also use.
const sk::Vec2 kBossStart { 320, 750 };
const sk::Vec2 kGaugePoint { 40, 830 };
constexpr int kUiZOrder = 3;
constexpr int kCurtainZOrder = GameBossDialogLayer::kTipZOrder + 1; // over everything of the battle
constexpr float kTipWidth = 450;
constexpr float kKnockDistance = 120;
// The boom item's explosions, 0.1 s apart: two at 0 s and at 0.8 s, twelve in all.
constexpr std::array<int, 10> kBoomBursts { 2, 1, 1, 1, 1, 1, 1, 1, 2, 1 };

// Steps stopped by a pause.
// Down 120 points at once, then drifting back up over a second.
void knockDown(sk::Node* node)
{
    // Both moves are relative and cancel out, so a node ends where it began wherever it stood: 750
    // goes to 630 and back to 750.
    if (!node) return;
    node->runAction(run::sequence({ sk::MoveBy::create(0.06f, { 0, -kKnockDistance }),
        run::eased(sk::MoveBy::create(1.0f, { 0, kKnockDistance }), sk::Easing::ExponentialOut) }));
}

// Both ends count, and the test relies on these enumerators staying in consecutive order.
// showDieAnimation leaves such bosses in place and knocks the other enemies down.
bool isEarlyBoss(const Enemy* enemy)
{
    const int type = enemy->getEnemyProperty().enemyType;
    return type >= ENEMY_BOSS_1 && type <= ENEMY_BOSS_6;
}

} // namespace

sk::RefPtr<GameBossDialogLayer> GameBossDialogLayer::create(GameLayer* owner,
    const std::string& backgroundFile, int coins, int score, int kills, float distance, int itemCount,
    int reliveCount, const EnemyProperty& boss, ExitCallback exitCallback)
{
    return sk::createWithInit<GameBossDialogLayer>(owner, backgroundFile, coins, score, kills, distance,
        itemCount, reliveCount, boss, std::move(exitCallback));
}

// Set-up runs in order of need: the layout first because rootWidget is used throughout, then the
// sheet layers, the boss and the role, and the opening last. initBoss and runOpening are virtual,
// so a derived battle changes its start without repeating this method.
bool GameBossDialogLayer::init(GameLayer* owner, const std::string& background, int coins, int score,
    int kills, float distance, int items, int relives, const EnemyProperty& bossProperty, ExitCallback exit)
{
    if (!BaseDialogLayer::init("GameUi.json", owner) || !rootWidget) return false;
    dialogTag = kTag;
    backgroundFile = background;
    currentCoinCount = coins;
    currentScore = score;
    killCount = kills;
    currentDistance = distance;
    itemCount = items;
    reliveCount = relives;
    exitCallback = std::move(exit);
    level = LevelManager::sharedLevelManager()->getCurrentLevel();
    // Layers from back to front are the backdrop at -2, the widgets and gauge at 3, tips at 5 and
    // the curtain at 6.
    reorderChild(rootWidget, kUiZOrder);
    if (auto backdrop = sk::Sprite::create(backgroundFile)) {
        backdrop->setAnchorPoint({ 0, 0 });
        addChild(backdrop, -2);
    }

    // The order matters: initBoss adds to enemyLayer, and the first failure skips the rest. The
    // next line reads the role, so it must exist by then.
    if (!initSheetLayers(this) || !initBoss(bossProperty) || !initRoleAndPets()) return false;
    invincibleTime = run::bossInvincibleSeconds(role->getRoleProperty().roleType);
    // The remainder starts full, so the first timer tick draws a full gauge.
    invincibleRemaining = invincibleTime;

    bindWidgets(rootWidget);
    if (sk::Widget* bar = sk::seekWidgetByName(rootWidget, "Image_distance")) bar->setVisible(false);
    initInvincibleGauge();
    GameManager* profile = GameManager::sharedGameManager();
    // Shows the run's numbers straight away; updateUI is not scheduled until resumeGame.
    setCurrentCoinCount(currentCoinCount);
    setCurrentDistance(static_cast<int>(currentDistance));
    setCurrentScore(currentScore);
    setInvincibleItemCount(profile->getItemInvincibleCount());
    setBoomItemCount(profile->getItemBoomCount());
    // Keeps the back key from opening the pause dialog during the opening; resumeGame turns it on.
    setKeypadEnabled(false);

    runOpening();
    sk::AudioEngine::shared().preloadEffect("music/boss_die.mp3");
    return true;
}

bool GameBossDialogLayer::initBoss(const EnemyProperty& property)
{
    boss = Enemy::create(property);
    if (!boss) return false;
    // Set here whatever the record's own flags say. Being in enemyList as well puts this boss in
    // play from the start.
    boss->setActive(true);
    boss->setShooting(true);
    boss->setPosition(kBossStart);
    enemyLayer->addChild(boss);
    enemyList.add(boss);
    return true;
}

void GameBossDialogLayer::initInvincibleGauge()
{
    auto icon = sk::Sprite::create("ui/item_invincible_gray.png");
    auto colour = sk::Sprite::create("ui/item_invincible.png");
    // Both pointers stay null if either picture is missing, and the battle goes on without a
    // gauge. They are always set together, so a check of one covers the other.
    if (!icon || !colour) return;
    auto gauge = sk::ProgressTimer::create(colour);
    for (sk::Node* node : { static_cast<sk::Node*>(icon.get()), static_cast<sk::Node*>(gauge.get()) }) {
        node->setScale(0.5f);
        node->setPosition(kGaugePoint);
        addChild(node, kUiZOrder);
    }
    gauge->setType(sk::ProgressTimerType::Radial);
    invincibleIcon = icon.get();
    invincibleGauge = gauge.get();
    setInvincibleItemPercent(0);
}

void GameBossDialogLayer::runOpening()
{
    showCloudOutAnimation();
    // Nothing moves or collides before this call, because resumeGame is what schedules the battle
    // steps.
    runAction(run::sequence({ run::delay(1.3f), run::call([this] {
                                 showRolePetsCutscenes();
                                 resumeGame();
                             }) }));
}

GameLayer* GameBossDialogLayer::run() const
{
    // The unchecked downcast holds because init accepts only a GameLayer as owner. Callers test
    // the result for null.
    return static_cast<GameLayer*>(ownerLayer.get());
}

void GameBossDialogLayer::showBossMoveShootAnimation(sk::Action* script)
{
    bossScript.reset(script);
    if (boss && bossScript) boss->runAction(bossScript);
}

// --- Displays ---

void GameBossDialogLayer::setInvincibleItemPercent(int percent)
{
    if (!invincibleGauge) return;
    invincibleGauge->setPercentage(static_cast<float>(percent));
    // The percentage arrives truncated to a whole number, so anything under one percent counts as
    // empty. This undoes the enlargement made by roleStartInvincible.
    if (percent < 1) {
        invincibleGauge->setScale(0.5f);
        invincibleIcon->setScale(0.5f);
    }
}

void GameBossDialogLayer::updateUI(float)
{
    setCurrentDistance(static_cast<int>(currentDistance));
    setCurrentCoinCount(currentCoinCount);
    setCurrentScore(currentScore);
}

void GameBossDialogLayer::showTipContent(const char* text)
{
    if (!text) return;
    auto label = sk::LabelBMFont::create(text, "font/white_48.fnt");
    if (!label) return;
    label->setPosition(320, 980);
    const std::string language = PlatformInfo::getLanguage();
    const float width = label->getContentSize().width;
    // Fits the text to 450 points in these two languages, up or down: a label 900 wide is scaled
    // by 0.5, one 300 wide by 1.5. The width test avoids dividing by zero.
    if ((language == "en" || language == "jp") && width > 0) label->setScale(kTipWidth / width);
    label->runAction(
        run::sequence({ run::eased(sk::MoveTo::create(1.0f, { 320, 500 }), sk::Easing::BounceOut),
            run::delay(1.0f), sk::RemoveSelf::create() }));
    addChild(label, kTipZOrder);
}

// --- Pause and resume ---

void GameBossDialogLayer::resumeGame()
{
    // The step table reads the role without checking it, so nothing may be scheduled without one.
    if (!role) return;
    if (boss) boss->resumeSchedulerAndActions();
    role->setShooting(true);
    role->setActive(true);
    if (pauseButton) pauseButton->setTouchEnabled(true);
    setKeypadEnabled(true);
    for (Pet* pet : { leftPet.get(), rightPet.get() }) {
        if (!pet) continue;
        pet->setActive(true);
        pet->setShooting(true);
    }
    // The table's intervals depend on the battle's present state, so the flags and entities must
    // be settled before this call. An interrupted invincibility carries on from
    // invincibleRemaining, because the role still reports itself invincible.
    run::scheduleSteps<GameBossDialogLayer>(*this, battleSteps());
    if (GameLayer* owner = run()) owner->startLevelTimer();
}

// Each entry holds a key, the call and a function giving its interval. Resume and pause share this
// one table, so a step added here is both started and stopped. The calls go through the battle
// object, so overrides in derived battles take effect.
std::span<const run::Step<GameBossDialogLayer>> GameBossDialogLayer::battleSteps()
{
    using Battle = GameBossDialogLayer;
    // Static storage keeps the returned span valid. The lambdas capture nothing and get the battle
    // as an argument, so all battles can share the table.
    static constexpr run::Step<Battle> kSteps[] {
        { "collisionDetection", [](Battle& o, float dt) { o.collisionDetection(dt); },
            [](const Battle&) { return run::kEveryFrame; } },
        { "updateRoleBullet", [](Battle& o, float dt) { o.updateRoleBullet(dt); },
            [](const Battle&) { return run::kEveryFrame; } },
        { "updateEnemyBullet", [](Battle& o, float dt) { o.updateEnemyBullet(dt); },
            [](const Battle&) { return run::kEveryFrame; } },
        { "updateEnemy", [](Battle& o, float dt) { o.updateEnemy(dt); },
            [](const Battle&) { return run::kEveryFrame; } },
        { "updatePetBullet", [](Battle& o, float dt) { o.updatePetBullet(dt); },
            [](const Battle& b) { return b.leftPet || b.rightPet ? run::kEveryFrame : run::kNotScheduled; } },
        { "itemsMagnetizing", [](Battle& o, float dt) { o.itemsMagnetizing(dt); },
            [](const Battle&) { return 0.1f; } },
        { "updateUI", [](Battle& o, float dt) { o.updateUI(dt); }, [](const Battle&) { return 0.2f; } },
        { "addRoleBullet", [](Battle& o, float dt) { o.addRoleBullet(dt); },
            [](const Battle& b) { return b.role->getRoleProperty().shootInterval; } },
        { "addLeftPetBullet", [](Battle& o, float dt) { o.addLeftPetBullet(dt); },
            [](const Battle& b) {
                // A battle without this pet leaves the step out, so the pet's properties are not
                // read through null.
                return b.leftPet ? b.leftPet->getPetProperty().shootInterval : run::kNotScheduled;
            } },
        { "addRightPetBullet", [](Battle& o, float dt) { o.addRightPetBullet(dt); },
            [](const Battle& b) {
                return b.rightPet ? b.rightPet->getPetProperty().shootInterval : run::kNotScheduled;
            } },
        { "invincibleTimer", [](Battle& o, float dt) { o.invincibleTimer(dt); },
            [](const Battle& b) { return b.role->isInvincible() ? 0.1f : run::kNotScheduled; } },
    };
    return kSteps;
}

// Mirrors resumeGame: whatever is switched off here is switched on there, so a change to one
// usually needs its counterpart in the other. The layer's own actions keep running, and the
// delayed relive and resume sequences depend on that.
void GameBossDialogLayer::pauseGame()
{
    if (boss) boss->pauseSchedulerAndActions();
    if (role) {
        role->setShooting(false);
        role->setActive(false);
    }
    for (Pet* pet : { leftPet.get(), rightPet.get() }) {
        if (!pet) continue;
        pet->setActive(false);
        pet->setShooting(false);
    }
    run::unschedulePausableSteps<GameBossDialogLayer>(*this, battleSteps());
    if (GameLayer* owner = run()) owner->stopLevelTimer();
    // Button and back key go off together, so a second pause dialog cannot be opened over the
    // first.
    if (pauseButton) pauseButton->setTouchEnabled(false);
    setKeypadEnabled(false);
}

void GameBossDialogLayer::button_pause_touchEvent()
{
    playClickedEffect();
    // Pausing comes before the dialog is built, so the battle stands still behind it. The three
    // callbacks are its ways out: level selection, restart and resume.
    pauseGame();
    auto dialog = ConfigDialogLayer::create(
        run(), [this] { config2SelectLevelLayer(); }, [this] { restartGame(); },
        [this] { resume_callback(); });
    if (dialog) dialog->DoModal();
}

void GameBossDialogLayer::keyBackClicked()
{
    button_pause_touchEvent();
}

void GameBossDialogLayer::resume_callback()
{
    showReadyGoAnimation();
    // The role becomes active a second ahead of the battle steps. Collisions and shots stay
    // unscheduled until resumeGame, so she cannot be hit during the countdown.
    if (role) role->setActive(true);
    runAction(run::sequence({ run::delay(1.0f), run::call([this] { resumeGame(); }) }));
}

// --- Invincibility and the boom ---

void GameBossDialogLayer::roleStartInvincible()
{
    if (!role) return;
    // Using it again while still invincible refills the time instead of adding to it: with 2 of 5
    // s left, the role gets 5 s, not 7.
    invincibleRemaining = invincibleTime;
    role->setInvincible(true);
    // Scheduled directly because resumeGame adds this step only when the role is already
    // invincible. The key must match the table's entry and the unschedule call in invincibleTimer.
    schedule([this](float dt) { invincibleTimer(dt); }, "invincibleTimer", 0.1f);
    setInvincibleItemPercent(100);
    for (sk::Node* node :
        { static_cast<sk::Node*>(invincibleIcon), static_cast<sk::Node*>(invincibleGauge) }) {
        if (node)
            node->runAction(
                run::sequence({ sk::ScaleTo::create(0.5f, 1.0f), sk::ScaleTo::create(0.2f, 0.7f) }));
    }
    playParticle("particle/coin.plist", kGaugePoint);
}

void GameBossDialogLayer::invincibleTimer(float dt)
{
    // Needs an invincibleTime above zero. With 2.5 of 5 s left the gauge shows 50. It is drawn
    // before the tick is subtracted, so protection ends on the tick after the remainder reaches
    // zero or below.
    setInvincibleItemPercent(static_cast<int>(invincibleRemaining / invincibleTime * 100));
    if (invincibleRemaining > 0) {
        invincibleRemaining -= dt;
        return;
    }
    // Refilled for the next use; the gauge has already been drawn empty above.
    invincibleRemaining = invincibleTime;
    unschedule("invincibleTimer");
    if (role) role->setInvincible(false);
}

void GameBossDialogLayer::button_invincible_touchEvent()
{
    playClickedEffect();
    useInvincibleItem(level, "GameBossDialogLayer");
}

void GameBossDialogLayer::button_boom_touchEvent()
{
    playClickedEffect();
    useBoomItem(level, "GameBossDialogLayer");
}

void GameBossDialogLayer::runBoomShow()
{
    runAction(boomShow(kBoomBursts));
}

// --- Death and relive ---

void GameBossDialogLayer::roleHit()
{
    // Callers must make sure there is a role, since she is used here without a check.
    role->destroy();
    showDieAnimation();
    // Raised before the dialog asks for the price, so a first death is priced with a count of 1.
    // It stays raised even if the player declines to pay.
    ++reliveCount;
    // Half a second lets the knock-back show before the offer covers it.
    runAction(run::sequence({ run::delay(0.5f), run::call([this] { showReliveDialog(); }) }));
}

void GameBossDialogLayer::showDieAnimation()
{
    // Cleared so that a later resumeGame does not pick up the old countdown. The gauge is emptied
    // by hand below, since the timer stops with the pause.
    if (role) role->setInvincible(false);
    invincibleRemaining = invincibleTime;
    setInvincibleItemPercent(0);
    playEffect("music/role_dead.mp3");
    pauseGame();
    knockDown(role);
    for (size_t i = 0; i < enemyList.size(); ++i)
        if (Enemy* enemy = enemyList[i]; enemy && !isEarlyBoss(enemy)) knockDown(enemy);
    for (size_t i = 0; i < enemyBullets.size(); ++i)
        knockDown(enemyBullets[i]);
}

int GameBossDialogLayer::getRelivePrice() const
{
    return run::relivePrice(reliveCount, level);
}

void GameBossDialogLayer::showReliveDialog()
{
    offerPaidRelive(
        run(), getRelivePrice(), [this] { gotoPayforRelive(); }, [this] { showFailureDialog(); });
}

void GameBossDialogLayer::gotoPayforRelive()
{
    GameManager* profile = GameManager::sharedGameManager();
    const int price = getRelivePrice();
    // Paid from the profile's coins, not from the battle's currentCoinCount. A balance equal to
    // the price is enough; with less, nothing changes.
    if (!role || profile->getCoinCount() < price) return;
    profile->setCoinCount(profile->getCoinCount() - price);
    showReadyGoAnimation();
    role->relive();
    role->setActive(true);
    // Invincibility has to start before resumeGame, so the role is protected when the first
    // collision step runs and the table sees her as invincible.
    runAction(run::sequence({ run::delay(1.0f), run::call([this] {
                                 roleStartInvincible();
                                 resumeGame();
                             }) }));
}

// --- Through the run: saving, failing, restarting and leaving ---

void GameBossDialogLayer::handCountersToRun()
{
    // The run's own counters are as old as the start of the battle, so they are brought up to date
    // before it saves, fails or leaves. The cast drops the fraction of the distance: 1234.9
    // becomes 1234.
    if (GameLayer* owner = run()) {
        owner->setRunCounters(currentCoinCount, currentScore, killCount, reliveCount);
        owner->setCurrentDistance(static_cast<int>(currentDistance));
    }
}

void GameBossDialogLayer::saveGameData()
{
    handCountersToRun();
    if (run()) run()->saveGameData();
}

void GameBossDialogLayer::showFailureDialog()
{
    handCountersToRun();
    if (run()) run()->openFailureDialog([this] { restartGame(); });
}

void GameBossDialogLayer::config2SelectLevelLayer()
{
    handCountersToRun();
    if (run()) run()->config2SelectLevelLayer();
}

void GameBossDialogLayer::transition2SelectLevelLayer()
{
    // Passes the request on without handing over the counters, unlike config2SelectLevelLayer.
    if (run()) run()->transition2SelectLevelLayer();
}

// The curtain closes over the battle, which stays on screen until the new run replaces the scene.
void GameBossDialogLayer::restartGame()
{
    // Stops the steps first, so nothing can hit the role or change the counters behind the closing
    // curtain.
    pauseGame();
    if (run()) run()->closeCurtainAndRestart(this, kCurtainZOrder);
}

void GameBossDialogLayer::reEnterGameLayer_callback()
{
    if (run()) run()->reEnterGameLayer_callback();
}

void GameBossDialogLayer::transition2GameLayer()
{
    if (ownerLayer) ownerLayer->setKeypadEnabled(ownerKeypadWasEnabled);
    // Runs before HideModal, while the layer and its counters are certain to exist. The distance
    // is not among the values handed back.
    if (exitCallback) exitCallback(currentCoinCount, currentScore, killCount, reliveCount);
    HideModal();
}
