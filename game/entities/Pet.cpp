/*
 * Builds a pet from its type: the sheet is loaded, four frames loop for ever, and the power pet
 * gets two effect sprites as children. The pet does not move itself; its position is set from
 * outside. An unknown type or a missing flying frame makes init() fail.
 */
#include "game/entities/Pet.h"

#include "engine/actions/Actions.h"
#include "game/entities/EntityArt.h"

namespace {

const char* frameStem(int petType)
{
    switch (petType) {
    case PET_ICE:
        return "petIce_";
    case PET_BOMB:
        return "petBomb_";
    case PET_POWER:
        return "petPower_";
    case PET_LIGHT:
        return "petLight_";
    case PET_CANDY:
        return "petCandy_";
    default:
        return nullptr;
    }
}

} // namespace

sk::RefPtr<Pet> Pet::create(const PetProperty& property)
{
    return sk::createWithInit<Pet>(property);
}

bool Pet::init(const PetProperty& property)
{
    property_ = property;
    const char* stem = frameStem(property.petType);
    if (!stem || !EntityArt::loadSheet("pet_bullet/pet_bullet.plist")) return false;
    const sk::RefPtr<sk::Animation> flying = EntityArt::numberedAnimation(stem, "%d.png", 0, 4, 0.125f);
    if (!flying) return false;
    // Gives the sprite its size, which addMagnetEffects() needs to find the centre.
    setDisplayFrame(flying->getFrames().front());
    setZOrder(property.zOrder);
    runAction(EntityArt::forever(flying));
    if (property.petType == PET_POWER) addMagnetEffects();
    return true;
}

void Pet::addMagnetEffects()
{
    const sk::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    // A missing effect picture only leaves that effect out; the pet itself is still created.
    if (const auto vortex = EntityArt::effectSprite("pet_magnet_vortex.png", centre)) {
        vortex->setScale(1.5f);
        // Each turn starts opaque again.
        vortex->runAction(sk::RepeatForever::create(sk::Sequence::create({
            sk::Spawn::create({ sk::RotateBy::create(1.0f, 180.0f), sk::FadeOut::create(1.0f) }),
            sk::FadeIn::create(0),
        })));
        addChild(vortex, -1, kMagnetVortexTag);
    }
    if (const auto ring = EntityArt::effectSprite("pet_magnet_ring.png", centre)) {
        // Starts at the scale on which each beat ends. The -1 below draws the ring behind the pet.
        ring->setScale(0.01f);
        ring->runAction(EntityArt::magnetRingBeat());
        addChild(ring, -1, kMagnetRingTag);
    }
}

sk::Rect Pet::collideRect() const
{
    const sk::Size& size = getContentSize();
    const sk::Vec2& position = getPosition();
    // For a pet of 60 by 40 at (100, 200) the box starts at (70, 180) and measures 60 by 20, so
    // its top edge runs through the pet's centre.
    return { position.x - size.width / 2, position.y - size.height / 2, size.width, size.height / 2 };
}
