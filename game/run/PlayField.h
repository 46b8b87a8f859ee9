#pragma once
// What the level run and the boss battle share: the role and her pets, the
// entity lists with their sheet layers, the run's counters and the counter
// widgets of "GameUi.json", and the passes both screens run over them: the
// role's and the pets' shots, their flight, shots against enemies, pickups and
// the magnet pull. The screen decides what a kill means (enemyDown, killEnemy)
// and plays the sounds and particles.

#include "game/entities/BarrierItem.h"
#include "game/entities/Bullet.h"
#include "game/entities/Enemy.h"
#include "game/entities/Pet.h"
#include "game/entities/Role.h"
#include "game/run/EntityList.h"
#include "game/run/PlayFieldCollisionsGrid.h"
#include "game/run/RushWarnings.h"
#include "game/run/ShotPool.h"

#include "engine/actions/CompositeActions.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"

#include <span>

class PlayField {
public:
    virtual ~PlayField() = default;

    // --- Displays ---
    virtual void setCurrentCoinCount(int count);
    virtual void setCurrentScore(int score);
    virtual void setCurrentDistance(int distance);
    virtual void setInvincibleItemCount(int count);
    virtual void setBoomItemCount(int count);

    // --- Shows and placements (PlayFieldShows.cpp) ---
    static constexpr int kCloudUpperTag = 10105;
    static constexpr int kCloudLowerTag = 10106;
    static constexpr int kCloudZOrder = 2;
    // A self-removing particle effect over the field.
    virtual void playParticle(const char* file, sk::Vec2 point);
    // Only when the profile's sound is on.
    virtual void playEffect(const char* file);
    virtual void showReadyGoAnimation();
    virtual void showRolePetsCutscenes();
    virtual void showCloudInAnimation();
    virtual void showCloudOutAnimation();
    virtual void showBoomExplosion();
    // A barrier or pickup in the item layer and list.
    virtual void setItemBarrier(int type, sk::Vec2 point);

    // --- The layout's buttons (bound by bindWidgets) ---
    virtual void button_invincible_touchEvent() = 0;
    virtual void button_boom_touchEvent() = 0;
    virtual void button_pause_touchEvent() = 0;

    // --- Items (PlayFieldItems.cpp) ---
    virtual void roleStartInvincible() = 0;
    // Every enemy on the screen goes down.
    virtual void killAllEnemies() = 0;

    // --- Shooting steps ---
    virtual void addRoleBullet(float dt);
    virtual void updateRoleBullet(float dt);
    virtual void addLeftPetBullet(float dt);
    virtual void addRightPetBullet(float dt);
    virtual void addPetBullet(Pet* pet);
    virtual void updatePetBullet(float dt);

    // --- Read by the host, the pilot and tests ---
    float getCurrentDistance() const { return currentDistance; }
    int getCurrentScore() const { return currentScore; }
    int getCurrentCoinCount() const { return currentCoinCount; }
    int getKillCount() const { return killCount; }
    Role* getRole() const { return role.get(); }
    Pet* getLeftPet() const { return leftPet.get(); }
    Pet* getRightPet() const { return rightPet.get(); }
    const EntityList<Enemy>& getEnemyList() const { return enemyList; }
    const EntityList<BarrierItem>& getItems() const { return items; }
    const EntityList<Bullet>& getRoleBullets() const { return roleBullets; }
    const EntityList<Bullet>& getPetBullets() const { return petBullets; }
    sk::Button* getInvincibleButton() const { return invincibleButton; }
    sk::Button* getBoomButton() const { return boomButton; }
    sk::Button* getPauseButton() const { return pauseButton; }

protected:
    static bool touches(const UnitSprite* a, const UnitSprite* b)
    {
        return a->collideRect().intersectsRect(b->collideRect());
    }
    static bool isRushEnemy(const Enemy* enemy) { return enemy->getEnemyProperty().enemyType == ENEMY_RUSH; }

    // The broad phase of a pass of shots against `targets` targets: fileShots
    // takes the boxes of `list` once, then visitTouchingShots calls visit(slot,
    // shot) for each shot still in the list that touches `box`, in the list's
    // order, until visit returns false. The same shots, in the same order, as
    // walking the whole list with touches(). Shots added since filing are walked
    // plainly, and so is the whole list when there are too few pairs for filing to pay.
    void fileShots(const EntityList<Bullet>& list, size_t targets);
    template <class Visit> void visitTouchingShots(const EntityList<Bullet>& list, const sk::Rect& box, Visit visit)
    {
        for (uint32_t s : shotGrid.touching(box))
            if (Bullet* shot = list[s]; shot && !visit(size_t { s }, shot)) return;
        for (size_t s = filedShots; s < list.size(); ++s)
            if (Bullet* shot = list[s]; shot && shot->collideRect().intersectsRect(box) && !visit(s, shot))
                return;
    }

    // Where shows and particles go: above the entities, below the dialogs.
    virtual sk::Node* overlay() const = 0;
    // The warning line and sign of a rush enemy coming down at x.
    void showRushWarning(float x);

    // Set-up: the five sheet layers as children of `host`; the role (not
    // shooting, not active, at her start below the screen) with her pets.
    bool initSheetLayers(sk::Node* host);
    bool initRoleAndPets();
    // Finds the counters and buttons of the layout under `root` and hooks the
    // buttons to their handlers.
    void bindWidgets(sk::Widget* root);

    // The item buttons: one item of the profile spent, its count shown and its
    // use reported for `level` by `screen`; nothing when none is left.
    void useInvincibleItem(int level, const char* screen);
    void useBoomItem(int level, const char* screen);
    // The boom's explosions, run by the screen.
    virtual void runBoomShow() = 0;
    // `bursts[i]` explosions at the i-th step, 0.1 s apart.
    sk::RefPtr<sk::Sequence> boomShow(std::span<const int> bursts);

    // Shooting (PlayFieldShooting.cpp).
    void fireRoleShot(float scale, sk::Vec2 point);
    // Takes a shot out of its list and off the screen (hidden for reuse).
    void retireShot(EntityList<Bullet>& list, size_t index);
    void fireHomingBomb(Pet* pet);
    void fireStraightPetShot(Pet* pet, float scale);
    void strikeWithLight(Pet* pet);
    // Strikes of the light pet per shooting tick.
    virtual int lightStrikesPerTick() const;
    void explodeBomb(Bullet* shot);
    void blastAround(sk::Vec2 centre, int damage);

    // Shots against enemies, pickups and the pull (PlayFieldCollisions.cpp).
    void collideEnemiesWithRoleShots();
    void collideEnemiesWithPetShots();
    void frostAround(const Enemy* hit, sk::Vec2 centre);
    // Coins and diamonds; any other pickup goes to collectPowerUp.
    void collectPickup(BarrierItem* item);
    virtual void collectPowerUp(int /*type*/) { }
    // Pickups within `radius` of the role (or pulled before) fly to her.
    void magnetizeItems(float radius);
    // An enemy killed by a shot: `sound` and `particle` (either may be null) at
    // it, then killEnemy.
    virtual void enemyDown(size_t index, const char* particle, const char* sound);
    virtual void killEnemy(size_t index, bool credited) = 0;
    void removeInactiveEnemy(size_t index);
    // The enemy at `index`, held so that a kill dropping the list's reference
    // leaves it alive, when it is on the screen and active; else null, and an
    // inactive one has left the list.
    sk::RefPtr<Enemy> enemyInPlay(size_t index);
    // The burst of the role's shots hitting something.
    const char* hitParticle() const;
    void showHitParticle(sk::Vec2 point);

    // Widgets of "GameUi.json" (owned by the layout's tree).
    sk::Button* invincibleButton = nullptr;
    sk::Button* boomButton = nullptr;
    sk::Button* pauseButton = nullptr;
    sk::BitmapLabel* coinLabel = nullptr;
    sk::BitmapLabel* scoreLabel = nullptr;
    sk::BitmapLabel* distanceLabel = nullptr;
    sk::BitmapLabel* invincibleCountLabel = nullptr;
    sk::BitmapLabel* boomCountLabel = nullptr;

    float currentDistance = 0;
    int currentScore = 0;
    int killCount = 0;
    int currentCoinCount = 0;
    // Levels of the role and of the pets whose rules change with level, read once at set-up.
    int roleLevel = 1;
    int bombPetLevel = 0;
    int lightPetLevel = 0;

    sk::RefPtr<sk::SpriteBatchNode> itemLayer;
    sk::RefPtr<sk::SpriteBatchNode> enemyLayer;
    sk::RefPtr<sk::SpriteBatchNode> roleBulletLayer;
    sk::RefPtr<sk::SpriteBatchNode> petBulletLayer;
    sk::RefPtr<sk::SpriteBatchNode> explosionLayer;

    EntityList<Bullet> roleBullets;
    EntityList<Enemy> enemyList;
    EntityList<BarrierItem> items;
    EntityList<Bullet> petBullets;
    ShotPool shotPool;
    CollisionGrid shotGrid;
    size_t filedShots = 0;
    RushWarnings rushWarnings;

    sk::RefPtr<Role> role;
    sk::RefPtr<Pet> leftPet;
    sk::RefPtr<Pet> rightPet;
};
