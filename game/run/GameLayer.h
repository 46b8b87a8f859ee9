#pragma once
// The screen a level is played on. Set-up, scrolling and row spawning
// (GameLayer.cpp, GameLayerSpawn.cpp), the collision passes of its own
// (GameLayerCollisions.cpp; shooting and the shot passes are the PlayField's,
// shared with the boss battle), power-ups and the item buttons
// (GameLayerPowerUps.cpp), pause, death, relive and the end of a run
// (GameLayerFlow.cpp) and the screen's animations (GameLayerShows.cpp).
//
// The run is frame based: scrolling and shots move by fixed amounts per frame,
// power-up timers count elapsed time, and every gameplay draw goes through
// sk::GameRandom, so a fixed clock replays a run frame for frame.

#include "content/LevelConfig.h"
#include "content/PetProperty.h"
#include "content/RoleProperty.h"
#include "game/entities/LevelTimer.h"
#include "game/run/PlayField.h"
#include "game/run/RunRules.h"
#include "game/run/StepTable.h"
#include "ui/base/BaseLayer.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <array>
#include <functional>
#include <string>

enum class RunResult { Running, Passed, Failed };

class GameLayer : public BaseLayer, public PlayField {
public:
    static constexpr int kTag = 11001;
    static constexpr int kBackgroundTag = 10101; // and 10102 for the upper tile
    static constexpr int kCurtainUpperTag = 10103;
    static constexpr int kCurtainLowerTag = 10104;

    // Null when the level table of the current level cannot be loaded.
    static sk::RefPtr<GameLayer> create();
    // A new scene holding a new run of the current level (tag 11001).
    static sk::RefPtr<sk::Scene> createScene();
    bool init() override;

    // --- Displays ---
    virtual void setCurrentProgress(float progress);
    virtual void setRushItemPercent(int percent);
    virtual void setPowerItemPercent(int percent);
    virtual void setMagnetizingItemPercent(int percent);
    virtual void setInvincibleItemPercent(int percent);

    // --- Shows ---
    virtual void showOpenAnimation();
    virtual void showDieAnimation();
    virtual void showTipContent(const char* text);
    virtual void showLevelStartTipContent();
    virtual void switchBackground(bool blurred);
    virtual void playGameLayerBackgroudMusic();

    // --- Spawning ---
    virtual void setEnemy(const EnemyProperty& property, sk::Vec2 point);
    virtual void setRandomItem(sk::Vec2 point);

    // --- Flow: dialogs and their callbacks ---
    virtual void showPassLevelDialog();
    virtual void showGetInvincibleRewardDialog();
    virtual void showFailureDialog();
    // The failure dialog whose retry runs `restart` (a boss battle restarts over itself).
    void openFailureDialog(std::function<void()> restart);
    virtual void showReliveDialog();
    virtual void showQueenReliveDialog();
    virtual void showBossDialogLayer();
    virtual void restartGame();
    // The restart with its curtain closing in `stage` at `zOrder` (a boss battle's curtain
    // closes over the battle).
    void closeCurtainAndRestart(sk::Node* stage, int zOrder);
    virtual void resumeGame();
    virtual void pauseGame();
    virtual void resume_callback();
    virtual void config2SelectLevelLayer();
    virtual void transition2SelectLevelLayer();
    virtual void passLevel2SelectLevelLayer();
    virtual void reEnterGameLayer_callback();
    virtual void exitBossDialogLayer_callback(int coins, int score, int kills, int deaths);
    // The counters a boss battle hands back (also before it saves or leaves through the run).
    void setRunCounters(int coins, int score, int kills, int deaths);
    // The analytics count of the level's seconds; a boss battle runs it while it plays.
    void startLevelTimer();
    void stopLevelTimer();
    unsigned long getLevelTime() const { return timer ? timer->getLevelTime() : 0; }
    virtual void saveGameData();
    virtual void gotoPayforRelive();
    virtual void queenRelive();
    void killAllEnemies() override;

    // --- Periodic steps ---
    virtual void addBarriersEnemys(float dt);
    virtual void updateBackground(float dt);
    virtual void collisionDetection(float dt);
    virtual void itemsMagnetizing(float dt);
    virtual void updateUI(float dt);

    // --- Power-ups and items ---
    void roleStartRushing();
    void roleStartPowering();
    void roleStartMagnetizing();
    void roleStartInvincible() override;
    void button_invincible_touchEvent() override;
    void button_boom_touchEvent() override;
    void button_pause_touchEvent() override;
    void keyBackClicked() override;

    // --- Read by the host, the pilot and tests ---
    int getDeathCount() const { return deathCount; }
    int getLevel() const { return level; }
    const std::string& getBackgroundFile() const { return backgroundFile; }
    RunResult getRunResult() const { return runResult; }
    // Coins the next paid relive costs.
    int getRelivePrice() const;
    // Stars the run saved for the level: 0 unless it was passed.
    int getSavedStars() const { return savedStars; }
    const EnemyProperty& getBossProperty() const { return bossProperty; }
    // Seconds left on the rush, power, invincible and magnet clocks (0 when off).
    std::array<float, 4> getPowerUpTimesLeft() const
    {
        return { powerUps[0].timeLeft, powerUps[1].timeLeft, powerUps[2].timeLeft, powerUps[3].timeLeft };
    }

protected:
    enum PowerUp { POWER_UP_RUSH, POWER_UP_POWER, POWER_UP_INVINCIBLE, POWER_UP_MAGNET, POWER_UP_COUNT };
    struct PowerUpClock {
        float duration = 0;
        float timeLeft = 0;
    };

    // A new scene holding `layer` (tag 11001); null when `layer` is.
    static sk::RefPtr<sk::Scene> sceneHolding(sk::RefPtr<GameLayer> layer);

    // Set-up steps (GameLayer.cpp).
    bool initBackground(int level);
    bool initWidgets();
    void initItemIndicators();
    void reportLevel(int flag);

    // Spawning (GameLayerSpawn.cpp).
    void spawnRow(const LevelConfig& row);
    void startBossWarning(const EnemyProperty& boss);
    // The tip shown when a boss row is reached.
    virtual std::string bossWarningText() const;
    void passLevel();

    // Collisions (GameLayerCollisions.cpp): each pass is false when the role was hit.
    bool collideRoleWithItems();
    void collideBarriersWithRoleShots();
    void collideBarriersWithPetShots();
    bool collideEnemiesWithRole();
    bool isRoleProtected() const;
    void collectPowerUp(int type) override;
    void killEnemy(size_t index, bool credited) override;
    void roleHit();

    // Power-ups (GameLayerPowerUps.cpp).
    void startPowerUp(PowerUp kind);
    void powerUpTimer(PowerUp kind, float dt);
    void endPowerUp(PowerUp kind);
    void scheduleRoleShots(float interval);
    void stopPowerUpTimers();
    // Timers of the states that are on.
    void resumePowerUpTimers();
    void setPowerUpPercent(PowerUp kind, int percent);
    void endRoleStates();
    void runBoomShow() override;

    // Flow (GameLayerFlow.cpp, GameLayerDialogs.cpp).
    void showPauseDialog();
    // The level save without the stars: records, coins, kills and their steps.
    void saveRunTotals();
    // The start tip's label, rising and fading out.
    void showStartTip(const std::string& text);
    // Saves the run and records it as failed.
    void failRun();
    // To the map the player's progress opens; `afterPass` from the pass dialog.
    void leaveToMaps(bool afterPass);
    void offerRelive();
    void reliveRole();
    void shakeScreen();
    bool shootsInThisLevel() const;
    // The steps resumeGame registers and pauseGame removes, in their running order.
    static std::span<const run::Step<GameLayer>> playSteps();

    sk::TouchGroup* uiLayer() const { return getTouchGroup(); }
    sk::Node* overlay() const override { return uiLayer(); }

    // Widgets of "GameUi.json".
    sk::Widget* uiWidget = nullptr;
    sk::Widget* distanceHead = nullptr;
    std::array<sk::Sprite*, POWER_UP_COUNT> itemIcons {};
    std::array<sk::ProgressTimer*, POWER_UP_COUNT> itemProgress {};

    std::string backgroundFile;
    std::string blurBackgroundFile;

    int deathCount = 0;
    std::array<PowerUpClock, POWER_UP_COUNT> powerUps {};
    EnemyProperty bossProperty;
    bool queenRelived = false;
    RunResult runResult = RunResult::Running;
    int savedStars = 0;
    int level = 1;
    int levelDistance = 0;
    sk::RefPtr<levelTimer> timer;
};
