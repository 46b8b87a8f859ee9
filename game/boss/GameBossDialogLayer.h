#pragma once
// A boss battle: a modal layer over the paused level run in which the role and
// her pets, built again from the profile, fight one boss. The boss runs its
// script (BossScript.h) and fires the volleys below; rush enemies charge along
// the role's column. The run's coins, score, kills, distance and relives come
// in and go back; saving, failing, restarting and leaving go through the run
// that opened the battle, so an endless run saves as it always does. DoModal
// puts it over the run's screen at z 999 with tag 11003.
//
// Set-up, the flow of a battle and the item buttons: GameBossDialogLayer.cpp;
// volleys, enemies, collisions and the boss's death: GameBossBattle.cpp.

#include "game/run/EnemyPool.h"
#include "game/run/PlayField.h"
#include "game/run/StepTable.h"
#include "ui/base/BaseDialogLayer.h"

#include "engine/scene/ProgressTimer.h"

#include <functional>
#include <string>

class GameLayer;
struct BossStep;
enum class BossVolley;

class GameBossDialogLayer : public BaseDialogLayer, public PlayField {
public:
    static constexpr int kTag = 11003;
    static constexpr int kTipZOrder = 5;
    // Receives (coins, score, kills, relives) when the boss has died.
    using ExitCallback = std::function<void(int, int, int, int)>;

    // `owner` is the level run (not owned; it outlives the battle). Null when
    // the layout, the sheets, the role or the boss cannot be built.
    static sk::RefPtr<GameBossDialogLayer> create(GameLayer* owner, const std::string& backgroundFile,
        int coins, int score, int kills, float distance, int itemCount, int reliveCount,
        const EnemyProperty& boss, ExitCallback exitCallback);
    virtual bool init(GameLayer* owner, const std::string& backgroundFile, int coins, int score, int kills,
        float distance, int itemCount, int reliveCount, const EnemyProperty& boss, ExitCallback exitCallback);

    // --- The boss's volleys and its rush call; each needs an active role and boss ---
    virtual void set1BulletAndVerticalMove();
    virtual void set1BulletAndMove2Role();
    virtual void set2BulletAndVerticalMove();
    virtual void set2BulletAndMove2Role();
    virtual void set2BulletAndVerticalArcMove();
    virtual void set4BulletAndLeftArcMove();
    virtual void set4BulletAndRightArcMove();
    virtual void set4BulletAndVerticalArcMove();
    virtual void set7BulletAndCircleMove();
    virtual void setRushEnemyAtRolePositionX();
    // Keeps the script and runs it on the boss.
    virtual void showBossMoveShootAnimation(sk::Action* script);

    void button_pause_touchEvent() override;
    void button_invincible_touchEvent() override;
    void button_boom_touchEvent() override;
    void keyBackClicked() override;

    virtual void setInvincibleItemPercent(int percent);
    virtual void showDieAnimation();
    virtual void setEnemy(const EnemyProperty& property, sk::Vec2 point);
    virtual void setRushEnemy(sk::Vec2 point);
    // The boss's drop: N - 1 coins and diamonds scattered around `point`.
    virtual void setRandomItems(sk::Vec2 point);
    virtual void showFailureDialog();
    virtual void showReliveDialog();
    virtual void showTipContent(const char* text);
    virtual void restartGame();
    virtual void resumeGame();
    virtual void pauseGame();
    // The steps resumeGame registers and pauseGame removes, in their running order.
    static std::span<const run::Step<GameBossDialogLayer>> battleSteps();
    virtual void config2SelectLevelLayer();
    virtual void transition2SelectLevelLayer();
    // Gives the run its back key and the counters, and closes the battle.
    virtual void transition2GameLayer();
    virtual void saveGameData();
    virtual void gotoPayforRelive();
    void killAllEnemies() override;
    virtual void updateEnemyBullet(float dt);
    virtual void updateEnemy(float dt);
    virtual void collisionDetection(float dt);
    virtual void itemsMagnetizing(float dt);
    virtual void updateUI(float dt);
    void roleStartInvincible() override;
    virtual void invincibleTimer(float dt);
    virtual void reEnterGameLayer_callback();
    virtual void resume_callback();

    // --- Read by the pilot and tests ---
    Enemy* getBoss() const { return boss.get(); }
    bool isBossDead() const { return bossDead; }
    const EntityList<Bullet>& getEnemyBullets() const { return enemyBullets; }
    int getReliveCount() const { return reliveCount; }
    // Coins the next paid relive costs.
    int getRelivePrice() const;
    sk::Action* getBossScript() const { return bossScript.get(); }

protected:
    sk::Node* overlay() const override { return const_cast<GameBossDialogLayer*>(this); }
    int lightStrikesPerTick() const override { return 1; }
    void enemyDown(size_t index, const char* particle, const char* sound) override;
    void killEnemy(size_t index, bool credited) override;

    // Set-up steps.
    // The boss at its start, in the enemy layer and list.
    virtual bool initBoss(const EnemyProperty& property);
    void initInvincibleGauge();
    // The opening: clouds out, then after 1.3 s the cut-in and the fight.
    virtual void runOpening();
    GameLayer* run() const;

    void fireVolley(BossVolley volley);
    bool collideRoleWithItems();
    bool collideEnemiesWithRole();
    bool collideEnemyShotsWithRole();
    void roleHit();
    // A boss in play whose hit points are gone (an inactive boss outside the enemy list
    // cannot be hurt, so it is not dead).
    bool bossFallen() const;
    // A boss brought down outside the shot passes (a bomb's blast) dies too.
    void checkFallenBoss();
    void runBoomShow() override;
    // The boss-death sequence; `particle` (may be null) bursts at four points of the boss.
    void bossDown(const char* particle);
    // Stops an enemy shot and takes it off the screen for reuse.
    void retireEnemyShot(size_t index);
    void removeAllEnemiesAndShots();
    // Takes the enemy off the field; all but the boss are kept for reuse.
    void dropEnemy(size_t index);
    // The battle's counters into the run, before the run saves or leaves.
    void handCountersToRun();

    std::string backgroundFile;
    ExitCallback exitCallback;
    int reliveCount = 0;
    int itemCount = 6;
    int level = 1;
    float invincibleTime = 5.0f;
    float invincibleRemaining = 5.0f;
    bool bossDead = false;
    sk::Sprite* invincibleIcon = nullptr; // children of the battle
    sk::ProgressTimer* invincibleGauge = nullptr;

    EntityList<Bullet> enemyBullets;
    EnemyPool spentEnemies;
    sk::RefPtr<Enemy> boss;
    sk::RefPtr<sk::Action> bossScript;
};
