// Set-up of the shared play field and its counter displays.

#include "game/run/PlayField.h"

#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "game/entities/EnemySheet.h"
#include "game/run/RunRules.h"

#include <algorithm>
#include <cstdio>

namespace {

// Sets up what a screen needs for play and keeps its counter widgets current. initSheetLayers has
// to succeed before initRoleAndPets, which puts the role and pets into those layers; bindWidgets
// connects the layout's buttons to the virtual handlers of the screen. The display setters only
// write to widgets and leave the run's own counters alone.
constexpr int kSheetCapacity = 29;
const sk::Vec2 kRoleStart { 320, -80 };
const sk::Vec2 kLeftPetOffset { -100, -50 };
const sk::Vec2 kRightPetOffset { 100, -50 };
const sk::Color3B kGreyButton { 166, 166, 166 };

sk::RefPtr<sk::SpriteBatchNode> sheetLayer(const std::string& stem)
{
    // The frames are loaded first, and a sheet whose frame list fails gives null, which
    // initSheetLayers reports as failure.
    if (!sk::SpriteFrameCache::shared().addSpriteFramesWithFile(stem + ".plist")) return nullptr;
    auto layer = sk::SpriteBatchNode::create(stem + ".png", kSheetCapacity);
    if (layer) layer->getTexture()->setAliasTexParameters();
    return layer;
}

// Writes a number with "%d" unless the label already shows it.
void showNumber(sk::BitmapLabel* label, const char* format, int value)
{
    if (!label) return;
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    if (label->getStringValue() != text) label->setText(text);
}

} // namespace

bool PlayField::initSheetLayers(sk::Node* host)
{
    itemLayer = sheetLayer("item_barrier/item_barrier");
    enemyLayer = sheetLayer(enemySheetStem());
    roleBulletLayer = sheetLayer("role_bullet/role_bullet");
    petBulletLayer = sheetLayer("pet_bullet/pet_bullet");
    explosionLayer = sheetLayer("explosion/explosion");
    // Tested before anything is attached, so a failure leaves the host without a partial set of
    // layers.
    if (!itemLayer || !enemyLayer || !roleBulletLayer || !petBulletLayer || !explosionLayer) return false;
    host->addChild(itemLayer, 0);
    host->addChild(enemyLayer, 0);
    host->addChild(roleBulletLayer, 0);
    host->addChild(petBulletLayer, 0);
    // One level higher than the rest, so explosions are drawn over enemies, items and shots.
    host->addChild(explosionLayer, 1);
    return true;
}

// Fails only when the role cannot be created; a pet that cannot be made is left out.
bool PlayField::initRoleAndPets()
{
    RoleManager* roles = RoleManager::sharedRoleManager();
    PetManager* pets = PetManager::sharedPetManager();
    const RoleProperty roleProperty = roles->getCurrentRoleProperty();
    roleLevel = roles->getRoleLevel(static_cast<RoleType>(roleProperty.roleType));
    role = Role::create(roleProperty);
    if (!role) return false;
    role->setShooting(false);
    role->setActive(false);

    const PetType leftType = pets->getLeftPetType();
    const PetType rightType = pets->getRightPetType();
    if (leftType == PET_POWER || rightType == PET_POWER) {
        // Added once, whichever side the pet is on: a radius of 200 becomes 500 below
        // kStrongPetLevel and 1160 from that level on.
        const int bonus = pets->getPetLevel(PET_POWER) < run::kStrongPetLevel ? 300 : 960;
        role->setAbsorptionRadius(roleProperty.absorptionRadius + bonus);
    }
    // Read whether or not these pets were chosen for the run.
    bombPetLevel = pets->getPetLevel(PET_BOMB);
    lightPetLevel = pets->getPetLevel(PET_LIGHT);
    role->setPosition(kRoleStart);
    roleBulletLayer->addChild(role);

    auto makePet = [&](PetType type, sk::Vec2 offset) -> sk::RefPtr<Pet> {
        if (type == PET_NONE) return nullptr;
        auto pet = Pet::create(pets->getPetProperty(type));
        if (!pet) return nullptr;
        // Relies on the role being at her start already: from (320, -80) the left pet is put at
        // (220, -130) and the right one at (420, -130).
        pet->setPosition(role->getPosition() + offset);
        petBulletLayer->addChild(pet);
        pet->setShooting(false);
        return pet;
    };
    leftPet = makePet(leftType, kLeftPetOffset);
    if (leftPet) role->setLeftPet(leftPet, kLeftPetOffset);
    rightPet = makePet(rightType, kRightPetOffset);
    if (rightPet) role->setRightPet(rightPet, kRightPetOffset);
    return true;
}

void PlayField::bindWidgets(sk::Widget* root)
{
    invincibleButton = sk::findWidget<sk::Button>(root, "Button_invincible");
    boomButton = sk::findWidget<sk::Button>(root, "Button_boom");
    pauseButton = sk::findWidget<sk::Button>(root, "Button_pause");
    coinLabel = sk::findWidget<sk::BitmapLabel>(root, "BitmapLabel_coinCount");
    scoreLabel = sk::findWidget<sk::BitmapLabel>(root, "BitmapLabel_score");
    distanceLabel = sk::findWidget<sk::BitmapLabel>(root, "BitmapLabel_distance");
    // The count labels are searched for inside their own button, so without the button the label
    // stays null.
    if (invincibleButton)
        invincibleCountLabel = sk::findWidget<sk::BitmapLabel>(invincibleButton, "BitmapLabel_invincibleCount");
    if (boomButton) boomCountLabel = sk::findWidget<sk::BitmapLabel>(boomButton, "BitmapLabel_boomCount");

    // The handlers capture this, so the field must still exist whenever a button can call them.
    sk::onTouchEnded(invincibleButton, [this] { button_invincible_touchEvent(); });
    sk::onTouchEnded(boomButton, [this] { button_boom_touchEvent(); });
    sk::onTouchEnded(pauseButton, [this] { button_pause_touchEvent(); });
}

void PlayField::setCurrentCoinCount(int count)
{
    // A negative count is shown as 0; the limit applies to the display alone.
    showNumber(coinLabel, "%d", std::max(0, count));
}

void PlayField::setCurrentScore(int score)
{
    showNumber(scoreLabel, "%d", std::max(0, score));
}

void PlayField::setCurrentDistance(int distance)
{
    showNumber(distanceLabel, "%dm", distance);
}

void PlayField::setInvincibleItemCount(int count)
{
    // Grey is only a colour here. The button still takes touches, and useInvincibleItem is what
    // does nothing when no item is left.
    if (invincibleButton) invincibleButton->setColor(count < 1 ? kGreyButton : sk::Color3B::White);
    showNumber(invincibleCountLabel, "%d", count);
}

void PlayField::setBoomItemCount(int count)
{
    if (boomButton) boomButton->setColor(count < 1 ? kGreyButton : sk::Color3B::White);
    showNumber(boomCountLabel, "%d", count);
}

const char* PlayField::hitParticle() const
{
    // Without a role the value is ROLE_SWEET, which has no case of its own and so gets the default
    // particle.
    switch (role ? role->getRoleProperty().roleType : ROLE_SWEET) {
    case ROLE_LADY:
        return "particle/role1_shoot.plist";
    case ROLE_PRINCESS:
        return "particle/role2_shoot.plist";
    default:
        return "particle/role3_shoot.plist";
    }
}

void PlayField::showHitParticle(sk::Vec2 point)
{
    playParticle(hitParticle(), point);
}
