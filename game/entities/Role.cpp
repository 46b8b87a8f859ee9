/*
 * Runs the player's character: its looks, its timed states, its drag by one finger and the pets
 * that follow it. Each state setter changes a flag in property_ and adds or removes the matching
 * effect children, so states should be changed through the setters. destroy() and relive() switch
 * between the crying and flying loops on the same node. Touches arrive only between onEnter() and
 * onExit(), and each move is measured from the last touch point.
 */
#include "game/entities/Role.h"

#include "engine/loop/Director.h"
#include "game/entities/EntityArt.h"
#include "game/entities/RoleEffects.h"
#include "persistence/GameManager.h"

namespace {

// The area, in scene points, that onTouchMoved() keeps the role inside.
constexpr float kScreenWidth = 640;
constexpr float kScreenHeight = 960;

const char* frameStem(int roleType)
{
    switch (roleType) {
    case ROLE_LADY:
        return "lady_";
    case ROLE_PRINCESS:
        return "princess_";
    case ROLE_QUEEN:
        return "queen_";
    case ROLE_SWEET:
        return "sweet_";
    default:
        return nullptr;
    }
}

// Points the role moves per point of finger travel, by the profile's touch speed.
float touchSpeedFactor()
{
    GameManager* profile = GameManager::sharedGameManager();
    // Without a profile the -1 falls through to the default factor of 1.
    switch (profile ? profile->getTouchSpeed() : -1) {
    case 0:
        return 0.9f;
    case 1:
        return 1.1f;
    case 2:
        return 1.4f;
    default:
        return 1.0f;
    }
}

// Keeps a box of `extent` centred on `centre` inside [0, limit].
float clampCentre(float centre, float extent, float limit)
{
    // With an extent of 80 and a limit of 640, a centre of 30 becomes 40 and one of 620 becomes
    // 600.
    if (centre - extent / 2 < 0) return extent / 2;
    if (centre + extent / 2 > limit) return limit - extent / 2;
    return centre;
}

} // namespace

sk::RefPtr<Role> Role::create(const RoleProperty& property)
{
    return sk::createWithInit<Role>(property);
}

Role::Role()
    : touchDispatcher_(&sk::Director::shared().getTouchDispatcher())
{
}

Role::~Role()
{
    // Repeats the removal done in onExit(), so that no registration outlives the role.
    touchDispatcher_->removeDelegate(this);
}

bool Role::init(const RoleProperty& property)
{
    property_ = property;
    const char* stem = frameStem(property.roleType);
    if (!stem || !EntityArt::loadSheet("role_bullet/role_bullet.plist")) return false;
    const sk::RefPtr<sk::Animation> flying = EntityArt::numberedAnimation(stem, "%d.png", 0, 4, 0.125f);
    const sk::RefPtr<sk::Animation> crying = EntityArt::numberedAnimation(stem, "%d_cry.png", 0, 4, 0.125f);
    // Both loops are required here because destroy() and relive() swap them without testing for
    // null.
    if (!flying || !crying) return false;
    normalAnimation_ = EntityArt::forever(flying);
    cryAnimation_ = EntityArt::forever(crying);
    setDisplayFrame(flying->getFrames().front());
    setZOrder(property.zOrder);
    runAction(normalAnimation_);
    return true;
}

// The role stays in the scene and cries, ready for relive().
void Role::destroy()
{
    // Through the setters, so no state's effect outlives it.
    setActive(false);
    setRushing(false);
    setInvincible(false);
    setPowering(false);
    setShooting(false);
    setProtecting(false);
    stopAction(normalAnimation_);
    runAction(cryAnimation_);
    RoleEffects::addHit(*this);
}

// Undoes the switch made by destroy(), but turns on only activity and shooting; rushing,
// invincibility, powering and protection stay off until set again.
void Role::relive()
{
    setActive(true);
    setShooting(true);
    stopAction(cryAnimation_);
    runAction(normalAnimation_);
}

sk::Rect Role::collideRect() const
{
    if (!property_.isRushing) return UnitSprite::collideRect();
    // While rushing, the box is four sprite widths wide and centred: it starts 1.5 widths left of
    // the sprite and ends 1.5 widths right of it.
    return boxPart(-1.5f, 1.0f / 6, 4, 2.0f / 3);
}

void Role::setRushing(bool rushing)
{
    // Without this test, setting the same state twice would add a second set of effects. The other
    // state setters below start the same way.
    if (property_.isRushing == rushing) return;
    property_.isRushing = rushing;
    if (rushing) {
        RoleEffects::addRush(*this);
    } else {
        removeChildByTag(kRushFrontTag);
        removeChildByTag(kRushRingTag);
        removeChildByTag(kRushSecondRingTag);
    }
}

void Role::setProtecting(bool protecting)
{
    if (property_.isProtecting == protecting) return;
    property_.isProtecting = protecting;
    if (protecting) {
        RoleEffects::addProtect(*this);
    } else {
        removeChildByTag(kProtectTag);
    }
}

void Role::setInvincible(bool invincible)
{
    if (property_.isInvincible == invincible) return;
    property_.isInvincible = invincible;
    if (invincible) {
        RoleEffects::addInvincible(*this);
    } else {
        removeChildByTag(kInvincibleShineTag);
        removeChildByTag(kInvincibleRingTag);
    }
}

void Role::setMagnetizing(bool magnetizing)
{
    // Here the test also protects the radius: the bonus must be added once and taken off once, or
    // the reach would drift with repeated calls.
    if (property_.isMagnetizing == magnetizing) return;
    property_.isMagnetizing = magnetizing;
    if (magnetizing) {
        RoleEffects::addMagnet(*this);
        property_.absorptionRadius += kMagnetRadiusBonus;
    } else {
        removeChildByTag(kMagnetVortexTag);
        removeChildByTag(kMagnetRingTag);
        property_.absorptionRadius -= kMagnetRadiusBonus;
    }
}

void Role::setSpeed(int speed)
{
    if (speed >= 0) property_.speed = speed;
}

void Role::setAbsorptionRadius(int radius)
{
    // Replaces the whole radius, bonus included. A value set while magnetizing must already
    // contain the bonus, since it is taken off when that state ends.
    if (radius >= 0) property_.absorptionRadius = radius;
}

void Role::setLeftPet(Pet* pet, sk::Vec2 offset)
{
    // Nothing moves yet: the offset is first used at the next onTouchMoved(), which skips a pet
    // that is null.
    leftPet_.reset(pet);
    leftPetOffset_ = offset;
}

void Role::setRightPet(Pet* pet, sk::Vec2 offset)
{
    rightPet_.reset(pet);
    rightPetOffset_ = offset;
}

bool Role::onTouchBegan(sk::Touch* touch)
{
    // One finger at a time: a second one cannot take over.
    if (!property_.isActive || touchedState_ != ROLE_UNTOUCHED) return false;
    touchedState_ = ROLE_TOUCHED;
    // Remembering the point makes the drag relative, so the role does not jump to the finger.
    lastTouchPoint_ = touch->getLocation();
    return true;
}

void Role::onTouchMoved(sk::Touch* touch)
{
    if (!property_.isActive) return;
    const sk::Vec2 location = touch->getLocation();
    // At factor 1.4, a finger movement of 10 points moves the role 14.
    const sk::Vec2 candidate = getPosition() + (location - lastTouchPoint_) * touchSpeedFactor();
    const sk::Size& size = getContentSize();
    // Kept inside by the default collision box, two thirds of the sprite.
    setPosition(clampCentre(candidate.x, size.width * 2 / 3, kScreenWidth),
        clampCentre(candidate.y, size.height * 2 / 3, kScreenHeight));
    // Stored even when the role was held at an edge, so it moves off again as soon as the finger
    // turns back.
    lastTouchPoint_ = location;
    // Pets follow the clamped position, not the finger, and so keep their distance at the edges.
    if (leftPet_) leftPet_->setPosition(getPosition() + leftPetOffset_);
    if (rightPet_) rightPet_->setPosition(getPosition() + rightPetOffset_);
}

void Role::onTouchEnded(sk::Touch*)
{
    // Done for an inactive role too, so a drag that began before destroy() does not block the next
    // one after relive().
    touchedState_ = ROLE_UNTOUCHED;
}

void Role::onTouchCancelled(sk::Touch* touch)
{
    // A lost finger ends the drag too, or the role could never be taken again.
    onTouchEnded(touch);
}

void Role::onEnter()
{
    UnitSprite::onEnter();
    touchDispatcher_->addTargetedDelegate(this, kTouchPriority, false);
}

void Role::onExit()
{
    // Reverses onEnter(): touches stop before the base class takes the node out of the scene.
    touchDispatcher_->removeDelegate(this);
    UnitSprite::onExit();
}
