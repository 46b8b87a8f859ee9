#pragma once
// The five pets and the record a pet is flown with.

#include "content/EntityProperties.h"

enum PetType : int {
    PET_NONE = -1, // an empty slot
    PET_ICE = 0,
    PET_BOMB = 1,
    PET_POWER = 2,
    PET_LIGHT = 3,
    PET_CANDY = 4,
};

inline constexpr int PET_COUNT = 5;
inline constexpr int PET_MAX_LEVEL = 60;

constexpr bool isPetType(int type)
{
    return type >= PET_ICE && type <= PET_CANDY;
}

// A value-initialised record is the empty slot: type -1, everything else zero.
struct PetProperty {
    int petType = PET_NONE;
    BulletProperty bulletProperty { 0, 0.0f, 0, 0.0f, false };
    int zOrder = 0;
    float shootInterval = 0.0f; // seconds between shots
    int attackRange = 0; // the light pet's strike range in points
    int adoptPrice = 0;
    int upgradePrice = 0; // cost of the next level
    bool isShooting = false;
    bool isActive = false;
    bool isGot = false; // owned by the player
};
