#pragma once
// The four roles and the record a role is flown with.

#include "content/EntityProperties.h"

enum RoleType : int {
    ROLE_LADY = 0,
    ROLE_PRINCESS = 1,
    ROLE_QUEEN = 2,
    ROLE_SWEET = 3,
};

inline constexpr int ROLE_COUNT = 4;
inline constexpr int ROLE_MAX_LEVEL = 60;
// Scroll speed a role flies at until the first level row sets another.
inline constexpr int ROLE_BASE_SPEED = 5;

constexpr bool isRoleType(int type)
{
    return type >= ROLE_LADY && type <= ROLE_SWEET;
}

struct RoleProperty {
    int roleType = ROLE_LADY;
    BulletProperty bulletProperty { 0, 0.0f, 0, 0.0f, false };
    int zOrder = 0;
    int speed = 0;
    int absorptionRadius = 0; // magnet pull radius in points
    int unlockPrice = 0;
    int upgradePrice = 0; // cost of the next level
    float shootInterval = 0.0f; // seconds between shots
    bool isShooting = false;
    // State of the flying role entity; the manager only carries it.
    bool isPowering = false;
    bool isInvincible = false;
    bool isRushing = false;
    bool isProtecting = false;
    bool isMagnetizing = false;
    bool isActive = false;
    bool isGot = false; // owned by the player
};
