#pragma once
// The screen a level is played on. Set-up, scrolling and row spawning
// (GameLayer.cpp, GameLayerSpawn.cpp), shooting (GameLayerShooting.cpp), the six
// collision passes (GameLayerCollisions.cpp), power-ups and the item buttons
// (GameLayerPowerUps.cpp), pause, death, relive and the end of a run
// (GameLayerFlow.cpp) and the screen's animations (GameLayerShows.cpp).
//
// The run is frame based: scrolling and shots move by fixed amounts per frame,
// power-up timers count elapsed time, and every gameplay draw goes through
// sk::GameRandom, so a fixed clock replays a run frame for frame.

#include "content/LevelConfig.h"
#include "content/PetProperty.h"
#include "content/RoleProperty.h"
#include "game/entities/BarrierItem.h"
#include "game/entities/Bullet.h"
#include "game/entities/Enemy.h"
#include "game/entities/LevelTimer.h"
#include "game/entities/Pet.h"
#include "game/entities/Role.h"
#include "game/run/EntityList.h"
#include "game/run/RunRules.h"
#include "ui/base/BaseLayer.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <array>
#include <string>

enum class RunResult { Running, Passed, Failed };

class GameLayer : public BaseLayer {
public:
    static constexpr int kTag = 11001;
    static constexpr int kBackgroundTag = 10101; // and 10102 for the upper tile
    static constexpr int kCurtainUpperTag = 10103;
    static constexpr int kCurtainLowerTag = 10104;
    static constexpr int kCloudUpperTag = 10105;
    static constexpr int kCloudLowerTag = 10106;

    // Null when the level table of the current level cannot be loaded.
    static sk::RefPtr<GameLayer> create();
    // A new scene holding a new run of the current level (tag 11001).
    static sk::RefPtr<sk::Scene> createScene();
    bool init() override;

    // --- Displays ---
    virtual void setCurrentCoinCount(int count);
    virtual void setCurrentScore(int score);
    virtual void setCurrentDistance(int distance);
    virtual void setCurrentProgress(float progress);
    virtual void setInvincibleItemCount(int count);
    virtual void setBoomItemCount(int count);
    virtual void setRushItemPercent(int percent);
    virtual void setPowerItemPercent(int percent);
    virtual void setMagnetizingItemPercent(int percent);
    virtual void setInvincibleItemPercent(int percent);

    // --- Shows ---
    virtual void showReadyGoAnimation();
    virtual void showOpenAnimation();
    virtual void showDieAnimation();
    virtual void showRolePetsCutscenes();
    virtual void showTipContent(const char* text);
    virtual void showLevelStartTipContent();
    virtual void showCloudInAnimation();
    virtual void showCloudOutAnimation();
    virtual void showBoomExplosion();
    virtual void switchBackground(bool blurred);
    virtual void playParticle(const char* file, sk::Vec2 point);
    virtual void playGameLayerBackgroudMusic();
    virtual void playEffect(const char* file);

    // --- Spawning ---
    virtual void setItemBarrier(int type, sk::Vec2 point);
    virtual void setEnemy(const EnemyProperty& property, sk::Vec2 point);
    virtual void setRandomItem(sk::Vec2 point);

    // --- Flow: dialogs and their callbacks ---
    virtual void showPassLevelDialog();
    virtual void showGetInvincibleRewardDialog();
    virtual void showFailureDialog();
    virtual void showReliveDialog();
    virtual void showQueenReliveDialog();
    virtual void showBossDialogLayer();
    virtual void restartGame();
    virtual void resumeGame();
    virtual void pauseGame();
    virtual void resume_callback();
    virtual void config2SelectLevelLayer();
    virtual void transition2SelectLevelLayer();
    virtual void passLevel2SelectLevelLayer();
    virtual void reEnterGameLayer_callback();
    virtual void exitBossDialogLayer_callback(int coins, int score, int kills, int deaths);
    virtual void saveGameData();
    virtual void gotoPayforRelive();
    virtual void queenRelive();
    virtual void killAllEnemies();

    // --- Periodic steps ---
    virtual void addRoleBullet(float dt);
    virtual void updateRoleBullet(float dt);
    virtual void addLeftPetBullet(float dt);
    virtual void addRightPetBullet(float dt);
    virtual void addPetBullet(Pet* pet);
    virtual void updatePetBullet(float dt);
    virtual void addBarriersEnemys(float dt);
    virtual void updateBackground(float dt);
    virtual void collisionDetection(float dt);
    virtual void itemsMagnetizing(float dt);
    virtual void updateUI(float dt);

    // --- Power-ups and items ---
    void roleStartRushing();
    void roleStartPowering();
    void roleStartMagnetizing();
    void roleStartInvincible();
    void button_invincible_touchEvent();
    void button_boom_touchEvent();
    void button_pause_touchEvent();
    void keyBackClicked() override;

    // --- Read by the host, the pilot and tests ---
    int getLevel() const { return level; }
    float getCurrentDistance() const { return currentDistance; }
    int getCurrentScore() const { return currentScore; }
    int getCurrentCoinCount() const { return currentCoinCount; }
    int getKillCount() const { return killCount; }
    int getDeathCount() const { return deathCount; }
    RunResult getRunResult() const { return runResult; }
    // Coins the next paid relive costs.
    int getRelivePrice() const;
    // Stars saved for the level by the last saveGameData (0 before).
    int getSavedStars() const { return savedStars; }
    Role* getRole() const { return role.get(); }
    Pet* getLeftPet() const { return leftPet.get(); }
    Pet* getRightPet() const { return rightPet.get(); }
    const EntityList<Enemy>& getEnemyList() const { return enemyList; }
    const EntityList<BarrierItem>& getItems() const { return items; }
    const EntityList<Bullet>& getRoleBullets() const { return roleBullets; }
    const EntityList<Bullet>& getPetBullets() const { return petBullets; }
    const EnemyProperty& getBossProperty() const { return bossProperty; }
    sk::Button* getInvincibleButton() const { return invincibleButton; }
    sk::Button* getBoomButton() const { return boomButton; }
    sk::Button* getPauseButton() const { return pauseButton; }

protected:
    enum PowerUp { POWER_UP_RUSH, POWER_UP_POWER, POWER_UP_INVINCIBLE, POWER_UP_MAGNET, POWER_UP_COUNT };
    struct PowerUpClock {
        float duration = 0;
        float timeLeft = 0;
    };

    // Set-up steps (GameLayer.cpp).
    bool initBackground(int level);
    bool initSheetLayers();
    bool initRoleAndPets();
    bool initWidgets();
    void initItemIndicators();
    void startLevelTimer();
    void stopLevelTimer();
    void reportLevel(int flag);

    // Spawning (GameLayerSpawn.cpp).
    void spawnRow(const LevelConfig& row);
    void startBossWarning(const EnemyProperty& boss);
    void showRushWarning(float x);
    void passLevel();

    // Shooting (GameLayerShooting.cpp).
    void fireRoleShot(float scale, sk::Vec2 point);
    void fireHomingBomb(Pet* pet);
    void fireStraightPetShot(Pet* pet, float scale);
    void strikeWithLight(Pet* pet);
    void explodeBomb(Bullet* shot);
    void blastAround(sk::Vec2 centre, int damage);

    // Collisions (GameLayerCollisions.cpp): each pass is false when the role was hit.
    bool collideRoleWithItems();
    void collideBarriersWithRoleShots();
    void collideBarriersWithPetShots();
    void collideEnemiesWithRoleShots();
    void collideEnemiesWithPetShots();
    bool collideEnemiesWithRole();
    bool isRoleProtected() const;
    void collectPickup(BarrierItem* item);
    void frostAround(const Enemy* hit, sk::Vec2 centre);
    void killEnemy(size_t index, bool credited);
    void removeInactiveEnemy(size_t index);
    void roleHit();
    void showHitParticle(sk::Vec2 point);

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
    void runBoomShow();

    // Flow (GameLayerFlow.cpp, GameLayerDialogs.cpp).
    void showPauseDialog();
    // Saves the run and records it as failed.
    void failRun();
    void leaveToMaps();
    void offerRelive();
    void reliveRole();
    void closeCurtainAndRestart();
    void shakeScreen();
    bool shootsInThisLevel() const;

    sk::TouchGroup* uiLayer() const { return getTouchGroup(); }

    // Widgets of "GameUi.json".
    sk::Widget* uiWidget = nullptr;
    sk::Button* invincibleButton = nullptr;
    sk::Button* boomButton = nullptr;
    sk::Button* pauseButton = nullptr;
    sk::BitmapLabel* coinLabel = nullptr;
    sk::BitmapLabel* scoreLabel = nullptr;
    sk::BitmapLabel* distanceLabel = nullptr;
    sk::Widget* distanceHead = nullptr;
    sk::BitmapLabel* invincibleCountLabel = nullptr;
    sk::BitmapLabel* boomCountLabel = nullptr;
    std::array<sk::Sprite*, POWER_UP_COUNT> itemIcons {};
    std::array<sk::ProgressTimer*, POWER_UP_COUNT> itemProgress {};

    std::string backgroundFile;
    std::string blurBackgroundFile;

    float currentDistance = 0;
    int currentScore = 0;
    int killCount = 0;
    int currentCoinCount = 0;
    int deathCount = 0;
    std::array<PowerUpClock, POWER_UP_COUNT> powerUps {};
    EnemyProperty bossProperty;
    bool queenRelived = false;
    RunResult runResult = RunResult::Running;
    int savedStars = 0;
    int level = 1;
    int levelDistance = 0;
    // Levels of the pets whose rules change with level, read once at set-up.
    int bombPetLevel = 0;
    int lightPetLevel = 0;
    int roleLevel = 1;

    sk::RefPtr<sk::SpriteBatchNode> itemLayer;
    sk::RefPtr<sk::SpriteBatchNode> enemyLayer;
    sk::RefPtr<sk::SpriteBatchNode> roleBulletLayer;
    sk::RefPtr<sk::SpriteBatchNode> petBulletLayer;
    sk::RefPtr<sk::SpriteBatchNode> explosionLayer;

    EntityList<Bullet> roleBullets;
    EntityList<Enemy> enemyList;
    EntityList<BarrierItem> items;
    EntityList<Bullet> petBullets;

    sk::RefPtr<Role> role;
    sk::RefPtr<Pet> leftPet;
    sk::RefPtr<Pet> rightPet;
    sk::RefPtr<levelTimer> timer;
};
