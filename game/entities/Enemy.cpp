/*
 * Builds an enemy from a table row for its kind, then keeps its hit points, bar, animations and
 * homing shot in step. init() loads pictures and starts the flying loop; hurt() lowers the points,
 * swaps the loop once and calls destroy() when they run out. A destroyed enemy keeps its node and
 * pictures, so reuse() can bring it back without loading anything. The bar sprites are either both
 * present or both null, which lets the other methods test one of them.
 */
#include "game/entities/Enemy.h"

#include "game/entities/EnemySheet.h"
#include "game/entities/EntityArt.h"
#include "game/entities/TrackingBullet.h"

namespace {

// One row per kind. Frames are numbered from 0, and hurtFrames 0 means the kind has no hurt
// pictures and goes on flying when hit.
struct EnemyKind {
    int type;
    const char* stem;
    int frames;
    int hurtFrames;
    int score;
};

constexpr EnemyKind kEnemyKinds[] = {
    { ENEMY_NORMAL_1, "EnemyNormal1_", 4, 4, 10 },
    { ENEMY_NORMAL_2, "EnemyNormal2_", 4, 4, 20 },
    { ENEMY_NORMAL_3, "EnemyNormal3_", 4, 4, 40 },
    { ENEMY_NORMAL_4, "EnemyNormal4_", 4, 1, 60 },
    { ENEMY_NORMAL_5, "EnemyNormal5_", 4, 1, 80 },
    { ENEMY_RUSH, "EnemyRush_", 4, 0, 0 },
    { ENEMY_BOSS_1, "EnemyBoss1_", 4, 0, 200 },
    { ENEMY_BOSS_2, "EnemyBoss2_", 2, 0, 500 },
    { ENEMY_BOSS_3, "EnemyBoss3_", 4, 0, 800 },
    { ENEMY_BOSS_4, "EnemyBoss4_", 4, 0, 1000 },
    { ENEMY_BOSS_5, "EnemyBoss5_", 4, 0, 1300 },
    { ENEMY_BOSS_6, "EnemyBoss6_", 4, 0, 1800 },
    { ENEMY_NORMAL_6, "EnemyNormal6_", 4, 4, 120 },
    { ENEMY_NORMAL_7, "EnemyNormal7_", 4, 4, 160 },
    { ENEMY_NORMAL_8, "EnemyNormal8_", 4, 4, 200 },
    { ENEMY_NORMAL_9, "EnemyNormal9_", 4, 4, 240 },
    { ENEMY_BOSS_7, "EnemyBoss7_", 4, 0, 2800 },
    { ENEMY_BOSS_8, "EnemyBoss8_", 4, 0, 3800 },
    { ENEMY_BOSS_9, "EnemyBoss9_", 4, 0, 5800 },
};

const EnemyKind* findKind(int type)
{
    for (const EnemyKind& kind : kEnemyKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

bool isNormalEnemy(int type)
{
    return (type >= ENEMY_NORMAL_1 && type <= ENEMY_NORMAL_5)
        || (type >= ENEMY_NORMAL_6 && type <= ENEMY_NORMAL_9);
}

constexpr float kFrameDelay = 0.125f;
// Bars of enemies other than the normal ones hang this far lower and always show.
constexpr float kLoweredBarY = -20;

} // namespace

std::string enemyFirstFrame(int type)
{
    const EnemyKind* kind = findKind(type);
    return kind ? std::string(kind->stem) + "0.png" : "";
}

sk::RefPtr<Enemy> Enemy::create(const EnemyProperty& property)
{
    return sk::createWithInit<Enemy>(property);
}

bool Enemy::init(const EnemyProperty& property)
{
    const EnemyKind* kind = findKind(property.enemyType);
    if (!kind) return false;
    // The score comes from the table and replaces whatever score the given record holds.
    setProperty(property, kind->score);
    if (!EntityArt::loadSheet(enemySheetStem() + ".plist")) return false;
    const sk::RefPtr<sk::Animation> flying
        = EntityArt::numberedAnimation(kind->stem, "%d.png", 0, kind->frames, kFrameDelay);
    if (!flying) return false;
    normalAnimation_ = EntityArt::forever(flying);
    if (kind->hurtFrames > 0) {
        const sk::RefPtr<sk::Animation> hurting
            = EntityArt::numberedAnimation(kind->stem, "%d_hurt.png", 0, kind->hurtFrames, kFrameDelay);
        if (!hurting) return false;
        hurtAnimation_ = EntityArt::forever(hurting);
    }
    // Must come before addHPBar(), which measures the enemy by the size of the frame shown.
    setDisplayFrame(flying->getFrames().front());
    setZOrder(property.zOrder);
    if (property.isHPVisible) addHPBar(isNormalEnemy(property.enemyType));
    runAction(normalAnimation_);
    return true;
}

void Enemy::addHPBar(bool normalEnemy)
{
    hpBack_ = sk::Sprite::createWithSpriteFrameName("hp_back.png");
    hpFront_ = sk::Sprite::createWithSpriteFrameName("hp_front.png");
    // Without both pictures the enemy simply has no bar. The width test also guards the division
    // below against zero.
    if (!hpBack_ || !hpFront_ || hpBack_->getContentSize().width <= 0) {
        hpBack_ = nullptr;
        hpFront_ = nullptr;
        return;
    }
    const float width = getContentSize().width;
    const float y = normalEnemy ? 0 : kLoweredBarY;
    // The bar spans the middle two thirds of the enemy.
    const float scale = width * 2 / 3 / hpBack_->getContentSize().width;
    hpBack_->setScale(scale);
    hpBack_->setPosition(width / 2, y);
    hpBack_->setName("hp_back");
    hpFront_->setScale(scale);
    // Anchored at its left end, so that shrinking it in hurt() empties the bar from the right. For
    // an enemy 90 wide and a bar picture 120 wide, the scale is 60 / 120 = 0.5 and the left end
    // sits at 45 - 30 = 15.
    hpFront_->setAnchorPoint({ 0, 0.5f });
    hpFront_->setPosition(width / 2 - hpBack_->getContentSize().width * scale / 2, y);
    hpFront_->setName("hp_front");
    resetHPBar();
    addChild(hpBack_);
    addChild(hpFront_);
}

void Enemy::resetHPBar()
{
    if (!hpBack_) return;
    // The back's scale is the full width, so copying it fills the bar again.
    hpFront_->setScaleX(hpBack_->getScaleX());
    // Normal enemies show theirs from the first hit on.
    setHPvisible(!isNormalEnemy(property_.enemyType));
}

bool Enemy::reuse(const EnemyProperty& property)
{
    // The animations belong to the kind, so another kind is refused before anything changes.
    if (property.enemyType != property_.enemyType) return false;
    setProperty(property, property_.score);
    // Either loop may have been left running; both must be off before the flying one is started
    // again below.
    stopAllActions();
    hurtShowing_ = false;
    slowed_ = false;
    isTracked_ = false;
    setTrackingBullet(nullptr);
    setColor(sk::Color3B::White);
    setZOrder(property.zOrder);
    setVisible(true);
    resetHPBar();
    runAction(normalAnimation_);
    return true;
}

void Enemy::setProperty(const EnemyProperty& property, int score)
{
    property_ = property;
    property_.score = score;
    currentHP_ = property.hp;
}

void Enemy::destroy()
{
    // The node stays on its parent, and only a homing shot that is still running is told to drop
    // its target.
    currentHP_ = 0;
    if (hpFront_) hpFront_->setVisible(false);
    stopAllActions();
    setActive(false);
    if (trackingBullet_ && trackingBullet_->isRunning()) trackingBullet_->setTargetEnemy(nullptr);
}

void Enemy::hurt(int damage)
{
    if (property_.enemyType == ENEMY_RUSH || damage < 1) return;
    if (!hurtShowing_ && hurtAnimation_) {
        // The hurt frames stay for the rest of its life.
        hurtShowing_ = true;
        stopAction(normalAnimation_);
        runAction(hurtAnimation_);
    }
    currentHP_ -= damage;
    // destroy() sets the points to 0 and hides the bar, so a hit larger than the remaining points
    // leaves no negative count and the bar update is skipped.
    if (currentHP_ < 1) {
        destroy();
        return;
    }
    if (hpBack_) {
        // Multiplying by the scale first keeps the division in floating point: scale 0.5 with 30
        // of 40 points left gives 0.375.
        hpFront_->setScaleX(hpBack_->getScaleX() * currentHP_ / property_.hp);
        setHPvisible(true);
    }
}

sk::Rect Enemy::collideRect() const
{
    // The rush box is half the picture's width, with a quarter left free on each side.
    if (property_.enemyType != ENEMY_RUSH) return UnitSprite::collideRect();
    return boxPart(1.0f / 4, 1.0f / 12, 1.0f / 2, 3.0f / 5);
}

TrackingBullet* Enemy::getTrackingBullet() const
{
    return trackingBullet_.get();
}

void Enemy::setTrackingBullet(TrackingBullet* bullet)
{
    // This test and the order below let both sides update each other: the link is changed before
    // the shots are told, so a call back with the same shot would end here. The previous shot is
    // released only if it still aims at this enemy, which spares one that has already been given
    // another target.
    if (trackingBullet_ == bullet) return;
    TrackingBullet* previous = trackingBullet_.get();
    trackingBullet_ = bullet;
    if (previous && previous->getTargetEnemy() == this) previous->setTargetEnemy(nullptr);
    if (bullet) bullet->setTargetEnemy(this);
}

void Enemy::setSpeed(int speed)
{
    if (speed >= 0) property_.speed = speed;
}

void Enemy::setHPvisible(bool visible)
{
    if (!hpBack_) return;
    hpBack_->setVisible(visible);
    hpFront_->setVisible(visible);
}

void Enemy::setSlowed(bool slowed, int amount)
{
    // Speed 5 slowed by 2 becomes 3, and a repeated call leaves it at 3. A standing enemy only
    // gets the flag.
    if (!slowed_ && slowed && property_.speed > 0) property_.speed -= amount;
    slowed_ = slowed;
}

void Enemy::moveDown(float scrollStep)
{
    // scrollStep is added, so a downward scroll is a negative number: from 500, a step of -4 and
    // speed 3 lead to 493.
    setPositionY(getPositionY() + scrollStep - static_cast<float>(property_.speed));
}
