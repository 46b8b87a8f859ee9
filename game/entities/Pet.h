#pragma once
// A pet: flies beside the role at a fixed offset and shoots on its own. Pets
// cannot be harmed. The power pet carries a magnet vortex and ring.

#include "content/PetProperty.h"
#include "game/entities/UnitSprite.h"

class Pet : public UnitSprite {
public:
    static constexpr int kMagnetVortexTag = 10008;
    static constexpr int kMagnetRingTag = 10009;

    static sk::RefPtr<Pet> create(const PetProperty& property);

    using UnitSprite::init;
    // False for an unknown pet type or missing pictures.
    bool init(const PetProperty& property);

    void destroy() override { }
    void hurt() override { destroy(); }
    // The lower half of the sprite's box.
    sk::Rect collideRect() const override;
    bool isActive() const override { return property_.isActive; }

    const PetProperty& getPetProperty() const { return property_; }
    void setPetProperty(const PetProperty& property) { property_ = property; }
    void setActive(bool active) { property_.isActive = active; }
    void setShooting(bool shooting) { property_.isShooting = shooting; }
    bool isShooting() const { return property_.isShooting; }

private:
    void addMagnetEffects();

    PetProperty property_;
};
