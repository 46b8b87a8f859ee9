/*
 * Plays a written level until its boss battle opens, then reads counts off the battle layer found
 * in the scene. startBattle builds on reachBattle, and the counting helpers look the layer up
 * again on each call without a null check, so they need an open battle.
 */
#include "tests/boss/BossFixture.h"

GameBossDialogLayer* BossTest::reachBattle(int level, int bossType, int hp, RoleType role)
{
    writeLevel(level, row(kBossRow, 5, { kNothing, kNothing, bossType, kNothing, kNothing }, hp));
    if (!startRun(level, role)) return nullptr;
    if (!harness.runUntil([this] { return battle() != nullptr; }, 900)) return nullptr;
    return battle();
}

GameBossDialogLayer* BossTest::startBattle(int level, int bossType, int hp, RoleType role)
{
    GameBossDialogLayer* opened = reachBattle(level, bossType, hp, role);
    if (!opened || !harness.runUntil([opened] { return opened->getRole()->isActive(); }, 600)) return nullptr;
    return opened;
}

GameBossDialogLayer* BossTest::battle() const
{
    return harness.findByTag<GameBossDialogLayer>(GameBossDialogLayer::kTag);
}

size_t BossTest::bossShots() const
{
    return battle()->getEnemyBullets().count();
}

size_t BossTest::rushEnemies() const
{
    size_t n = 0;
    const auto& enemies = battle()->getEnemyList();
    // Entries of the enemy list can be null, so the pointer is tested before its type is read; the
    // bool adds 0 or 1.
    for (size_t i = 0; i < enemies.size(); ++i)
        n += enemies[i] && enemies[i]->getEnemyProperty().enemyType == ENEMY_RUSH;
    return n;
}

int BossTest::particles(const std::string& file) const
{
    int n = 0;
    for (const auto& child : battle()->getChildren())
        n += child->getName() == file;
    return n;
}

void BossTest::moveRole(sk::Vec2 at) const
{
    // An action still running could carry the role away from `at` on the next frames.
    battle()->getRole()->stopAllActions();
    battle()->getRole()->setPosition(at);
}
