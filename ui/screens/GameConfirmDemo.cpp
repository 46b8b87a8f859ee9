// The pre-game screen's demonstration: the current role and her pets flying and shooting.
#include "ui/screens/GameConfirmLayer.h"

#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/actions/Actions.h"
#include "game/entities/Pet.h"
#include "game/entities/Role.h"
#include "game/run/RunRules.h"
#include "ui/screens/CoinLabel.h"

namespace {

constexpr sk::Vec2 kRolePosition { 460, 540 };
constexpr float kDemoScale = 0.7f;
constexpr float kRoleShotCeiling = 810;
constexpr float kPetShotCeiling = 800;
constexpr float kBombBurstHeight = 700;
constexpr float kPetShotScale = 0.6f;
constexpr const char* kRoleTimer = "addRoleBullet";
constexpr const char* kLeftPetTimer = "addLeftPetBullet";
constexpr const char* kRightPetTimer = "addRightPetBullet";

// Goes by the top edge, not the position, so a tall shot ends sooner than a short one at the same
// height.
bool topAtOrAbove(const Bullet& shot, float ceiling)
{
    return shot.getBoundingBox().getMaxY() >= ceiling;
}

} // namespace

bool GameConfirmLayer::initDemo()
{
    if (!roleShots_.init("role_bullet/role_bullet") || !petShots_.init("pet_bullet/pet_bullet")) return false;
    touchGroup_->addChild(roleShots_.batch(), 1);
    touchGroup_->addChild(petShots_.batch(), 1);
    return true;
}

void GameConfirmLayer::showCurrentRolePets()
{
    const PetManager* pets = PetManager::sharedPetManager();
    setRolePets2UI(RoleManager::sharedRoleManager()->getCurrentRoleProperty(),
        pets->getPetProperty(pets->getLeftPetType()), pets->getPetProperty(pets->getRightPetType()));
}

void GameConfirmLayer::setRolePets2UI(
    const RoleProperty& role, const PetProperty& leftPet, const PetProperty& rightPet)
{
    // The old role's timer goes first, since the new role may have another interval, or no shots
    // at all when showRole returns false.
    unschedule(kRoleTimer);
    if (roleShots_.showRole(role, kRolePosition, kDemoScale))
        schedule([this](float) { roleShots_.fireRoleShot(); }, kRoleTimer, role.shootInterval);
    schedule(
        [this](float) {
            roleShots_.rise([](const Bullet& shot) { return topAtOrAbove(shot, kRoleShotCeiling); });
        },
        "updateRoleBullet");

    petShots_.clear();
    placePet(leftPet, kLeftPetTag, -80, kLeftPetTimer);
    placePet(rightPet, kRightPetTag, 80, kRightPetTimer);
    schedule([this](float dt) { updatePetBullet(dt); }, "updatePetBullet");
}

void GameConfirmLayer::placePet(const PetProperty& property, int tag, float dx, const char* timer)
{
    // Stops the previous pet's timer before the checks below, so that an empty slot does not keep
    // firing.
    unschedule(timer);
    const sk::RefPtr<Pet> pet = isPetType(property.petType) ? Pet::create(property) : nullptr;
    if (!pet || !petShots_.batch()) return;
    // Pets stand 80 to either side of the role and 20 lower, at (380, 520) and (540, 520).
    pet->setPosition({ kRolePosition.x + dx, kRolePosition.y - 20 });
    pet->setScale(kDemoScale);
    pet->setActive(true);
    pet->setShooting(true);
    petShots_.batch()->addChild(pet, property.zOrder, tag);
    // Captures the tag rather than the pet, so that the timer holds no pointer to a pet that has
    // been replaced; addPetBullet looks the pet up again at each shot.
    schedule([this, tag](float) { addPetBullet(tag); }, timer, property.shootInterval);
}

void GameConfirmLayer::addPetBullet(int tag)
{
    const sk::Node* batch = petShots_.batch();
    const auto* pet = batch ? dynamic_cast<const Pet*>(batch->getChildByTag(tag)) : nullptr;
    if (!pet || !pet->isActive() || !pet->isShooting() || pet->getPositionY() >= run::kShootCeiling) return;
    const PetProperty& property = pet->getPetProperty();
    const bool light = property.petType == PET_LIGHT;
    Bullet* shot = petShots_.fire(property.bulletProperty, pet->getPosition(), kPetShotScale, !light);
    if (!shot || !light) return;
    // The light shot is anchored at the middle of its lower edge, so it stretches up from the pet;
    // it fades for 0.15 s and then removes itself.
    shot->setAnchorPoint({ 0.5f, 0 });
    shot->runAction(sk::Sequence::create({ sk::FadeOut::create(0.15f), sk::RemoveSelf::create() }));
}

void GameConfirmLayer::updatePetBullet(float)
{
    // Returning true ends a shot. Ordinary shots end when their top reaches 800; bombs go by their
    // position instead and burst at 700, so a bomb at 690 flies on even if its top is already
    // above that.
    petShots_.rise([this](const Bullet& shot) {
        const int type = shot.getBulletProperty().bulletType;
        if (type != BULLET_BOMB && type != BULLET_BOMB_MAX) return topAtOrAbove(shot, kPetShotCeiling);
        if (shot.getPositionY() < kBombBurstHeight) return false;
        // addParticleAt takes a world point, while the shot's position is in its parent's space.
        const sk::Vec2 at = shot.getParent()->convertToWorldSpace(shot.getPosition());
        addParticleAt(touchGroup_, "particle/bomb.plist", at);
        addParticleAt(touchGroup_, "particle/bombRing.plist", at);
        return true;
    });
}
