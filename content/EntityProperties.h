#pragma once
// Records and kind codes of enemies, shots, barriers and pickups.
//
// Enemy and barrier/pickup codes share one code space with the lane cells of
// the level tables, so a cell value is used directly as a kind.

// Kind of an enemy (`EnemyProperty::enemyType`).
enum EnemyType : int {
    ENEMY_NORMAL_1 = 13,
    ENEMY_NORMAL_2 = 14,
    ENEMY_NORMAL_3 = 15,
    ENEMY_NORMAL_4 = 16,
    ENEMY_NORMAL_5 = 17,
    ENEMY_RUSH = 18,
    ENEMY_BOSS_1 = 19,
    ENEMY_BOSS_2 = 20,
    ENEMY_BOSS_3 = 21,
    ENEMY_BOSS_4 = 22,
    ENEMY_BOSS_5 = 23,
    ENEMY_BOSS_6 = 24,
    ENEMY_NORMAL_6 = 27,
    ENEMY_NORMAL_7 = 28,
    ENEMY_NORMAL_8 = 29,
    ENEMY_NORMAL_9 = 30,
    ENEMY_BOSS_7 = 31,
    ENEMY_BOSS_8 = 32,
    ENEMY_BOSS_9 = 33,
};

// Kind of a barrier or pickup (`BarrierItemProperty::barrierItemType`).
enum BarrierItemType : int {
    BARRIER_1 = 0,
    BARRIER_2 = 1,
    BARRIER_3 = 2,
    BARRIER_4 = 3,
    BARRIER_5 = 4,
    BARRIER_6 = 5,
    ITEM_COIN_SMALL = 6,
    ITEM_COIN_BIG = 7,
    ITEM_DIAMOND = 8,
    ITEM_MAGNET = 9,
    ITEM_POWER = 10,
    ITEM_RUSH = 11,
    ITEM_SHELL = 12,
    BARRIER_7 = 25,
    BARRIER_8 = 26,
};

// Kind of a shot (`BulletProperty::bulletType`); selects its image.
enum BulletType : int {
    BULLET_ICE = 0,
    BULLET_ICE_MAX = 1,
    BULLET_BOMB = 2,
    BULLET_BOMB_MAX = 3,
    BULLET_LIGHT = 4,
    BULLET_LIGHT_MAX = 5,
    BULLET_POWER = 6,
    BULLET_POWER_MAX = 7,
    BULLET_CANDY = 8,
    BULLET_CANDY_MAX = 9,
    BULLET_LADY_1 = 10,
    BULLET_LADY_4 = 13,
    BULLET_QUEEN_1 = 14,
    BULLET_QUEEN_4 = 17,
    BULLET_PRINCESS_1 = 18,
    BULLET_PRINCESS_4 = 21,
    BULLET_SWEET_1 = 22,
    BULLET_SWEET_4 = 25,
    BULLET_BOSS_1 = 26, // bosses 1-6 fire 26-31
    BULLET_BOSS_7 = 32, // bosses 7-9 fire 32-34
    BULLET_BOSS_9 = 34,
    BULLET_RUSH_WAVE = 35,
};

constexpr bool isBossEnemyCode(int code)
{
    return (code >= ENEMY_BOSS_1 && code <= ENEMY_BOSS_6) || (code >= ENEMY_BOSS_7 && code <= ENEMY_BOSS_9);
}

constexpr bool isEnemyCode(int code)
{
    return (code >= ENEMY_NORMAL_1 && code <= ENEMY_BOSS_6)
        || (code >= ENEMY_NORMAL_6 && code <= ENEMY_BOSS_9);
}

constexpr bool isBarrierItemCode(int code)
{
    return (code >= BARRIER_1 && code <= ITEM_SHELL) || code == BARRIER_7 || code == BARRIER_8;
}

// A shot: role, pet and enemy records embed the one they fire.
// The member defaults are those of a freshly created shot.
struct BulletProperty {
    int bulletType = BULLET_LADY_1;
    float speed = 220.0f; // points per frame
    int damage = 1;
    float range = 0.0f; // bomb shots explode after this travelled distance
    bool isActive = true;
};

// An enemy; the member defaults are those of a freshly created enemy.
struct EnemyProperty {
    int enemyType = ENEMY_NORMAL_1;
    BulletProperty bulletProperty { BULLET_ICE, 9999.0f, 9999, 1.0f, false };
    int zOrder = 2;
    int speed = 0; // extra points per frame on top of the scroll
    int hp = 100;
    int score = 0; // set from the kind when the enemy is initialised
    bool isShooting = false;
    bool isActive = true;
    bool isHPVisible = true;
};

// A barrier or pickup; the member defaults are those of a fresh one.
struct BarrierItemProperty {
    int barrierItemType = ITEM_COIN_BIG;
    int zOrder = 2;
    bool isActive = true;
};
