#pragma once
// The pets: their properties at the player's level for each, ownership and
// the pets in the left and right slots, kept in the save store under device-id keys.

#include "content/PetProperty.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>

class PetManager : public sk::Ref {
public:
    static PetManager* sharedPetManager();
    // Saves the slots and the levels, then drops the singleton.
    static void purgePetManager();

    bool init();
    // Reads slots, levels and ownership; a pet in a slot is always owned.
    void reloadPetProperty();
    // Writes both slots and the five levels, then flushes.
    void savePetProperty();

    // PET_NONE or an unknown type gives the empty record (type -1, all zero).
    PetProperty getPetProperty(PetType type) const;
    // 0 for PET_NONE or an unknown type.
    int getPetLevel(PetType type) const;
    // One level up (up to 60), then saves; an unknown type only saves.
    void upgradePetLevel(PetType type);

    void setPetTypeGot(PetType type);
    // Answers from the store.
    bool isPetTypeGot(PetType type) const;
    // Answers from memory.
    int getPetTypeGotCount() const;

    PetType getLeftPetType() const { return leftPetType; }
    PetType getRightPetType() const { return rightPetType; }
    // PET_NONE or a pet; anything else is ignored. Written and flushed at once.
    void setLeftPetType(PetType type);
    void setRightPetType(PetType type);

private:
    void applyLevel(PetType type);
    PetType readSlot(const char* suffix, PetType fallback) const;
    void writeSlot(const char* suffix, PetType type);

    std::string deviceID;
    std::array<PetProperty, PET_COUNT> pets {};
    PetType leftPetType = PET_NONE;
    PetType rightPetType = PET_NONE;
    std::array<int, PET_COUNT> levels { 1, 1, 1, 1, 1 };
};
