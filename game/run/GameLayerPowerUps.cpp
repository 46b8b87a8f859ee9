// The four timed power-ups, the magnet pull and the two item buttons.

#include "engine/base/Random.h"
#include "game/entities/BoomExplosion.h"
#include "game/run/GameLayer.h"
#include "game/run/RunActions.h"

namespace {

// Runs four timed power-ups through one shared path: startPowerUp sets the role's flag, fills the
// clock and schedules powerUpTimer, which counts down and then has endPowerUp undo the effect. The
// clocks in powerUps and the flags on the role outlast the schedules, so the timers can be stopped
// and picked up again. kTimerKeys is indexed by PowerUp, so its order has to match the enum's.
constexpr std::array<const char*, 4> kTimerKeys { "rushTimer", "powerTimer", "invincibleTimer",
    "magnetTimer" };
constexpr float kTimerInterval = 0.1f;
constexpr const char* kRoleShotKey = "addRoleBullet";
const BulletProperty kRushWave { BULLET_RUSH_WAVE, 40.0f, 0, 0.0f, true };

} // namespace

void GameLayer::roleStartRushing()
{
    startPowerUp(POWER_UP_RUSH);
}

void GameLayer::roleStartPowering()
{
    startPowerUp(POWER_UP_POWER);
}

void GameLayer::roleStartMagnetizing()
{
    startPowerUp(POWER_UP_MAGNET);
}

void GameLayer::roleStartInvincible()
{
    startPowerUp(POWER_UP_INVINCIBLE);
}

void GameLayer::startPowerUp(PowerUp kind)
{
    if (!role) return;
    // The clock is refilled, not extended: with 2 s left of 5, another pickup gives 5 s and not 7.
    powerUps[kind].timeLeft = powerUps[kind].duration;
    switch (kind) {
    case POWER_UP_RUSH:
        // The test has to come before setRushing(true); a second rush during the first then leaves
        // the blurred background as it is.
        if (!role->isRushing()) switchBackground(true);
        role->setRushing(true);
        break;
    case POWER_UP_POWER:
        role->setPowering(true);
        scheduleRoleShots(run::poweredShootInterval(role->getRoleProperty().shootInterval, roleLevel));
        break;
    case POWER_UP_INVINCIBLE:
        role->setInvincible(true);
        break;
    case POWER_UP_MAGNET:
        role->setMagnetizing(true);
        break;
    default:
        return;
    }
    schedule([this, kind](float dt) { powerUpTimer(kind, dt); }, kTimerKeys[kind], kTimerInterval);
    setPowerUpPercent(kind, 100);
    for (sk::Node* node :
        { static_cast<sk::Node*>(itemIcons[kind]), static_cast<sk::Node*>(itemProgress[kind]) }) {
        if (!node) continue;
        node->runAction(run::sequence({ sk::ScaleTo::create(0.5f, 1.0f), sk::ScaleTo::create(0.2f, 0.7f) }));
    }
    if (itemProgress[kind]) playParticle("particle/coin.plist", itemProgress[kind]->getPosition());
}

void GameLayer::powerUpTimer(PowerUp kind, float dt)
{
    if (!role) {
        unschedule(kTimerKeys[kind]);
        return;
    }
    PowerUpClock& clock = powerUps[kind];
    setPowerUpPercent(kind, static_cast<int>(clock.timeLeft / clock.duration * 100));
    // The end is noticed on the tick after the clock runs out, so an effect lasts about one
    // interval longer than its duration: 0.2 s with ticks of 0.1 s ends at the third tick.
    if (clock.timeLeft > 0) {
        clock.timeLeft -= dt;
        return;
    }
    clock.timeLeft = clock.duration;
    unschedule(kTimerKeys[kind]);
    endPowerUp(kind);
}

// Uses the role unchecked; powerUpTimer has tested it before calling.
void GameLayer::endPowerUp(PowerUp kind)
{
    switch (kind) {
    case POWER_UP_RUSH:
        if (auto wave = Bullet::create(kRushWave)) {
            wave->setPosition(role->getPosition());
            const float width = wave->getContentSize().width;
            // Stretches the wave to 640 across, so a sprite 320 wide gets a horizontal scale of 2.
            // A width of zero keeps 1 and avoids the division.
            wave->setScale(width > 0 ? 640 / width : 1.0f, 2.0f);
            roleBulletLayer->addChild(wave);
            // Listed with the role's shots, so the passes over roleBullets take in the wave too.
            roleBullets.add(wave);
        }
        role->setRushing(false);
        switchBackground(false);
        role->runAction(run::sequence({ run::call([r = role.get()] { r->setInvincibleEnabel(); }),
            run::delay(1.0f), run::call([r = role.get()] { r->setInvincibleDisable(); }) }));
        break;
    case POWER_UP_POWER:
        role->setPowering(false);
        scheduleRoleShots(role->getRoleProperty().shootInterval);
        break;
    case POWER_UP_INVINCIBLE:
        role->setInvincible(false);
        break;
    case POWER_UP_MAGNET:
        role->setMagnetizing(false);
        break;
    default:
        break;
    }
}

// Drops only the schedules. Time left and role flags stay, which is what resumePowerUpTimers
// relies on; the role's shot schedule is not touched.
void GameLayer::stopPowerUpTimers()
{
    for (const char* key : kTimerKeys)
        unschedule(key);
}

// Reschedules just the kinds whose flag is still set on the role, without refilling: a clock
// stopped at 3.2 s goes on from 3.2 s. The flags are listed in the order of PowerUp.
void GameLayer::resumePowerUpTimers()
{
    if (!role) return;
    const std::array<bool, POWER_UP_COUNT> on { role->isRushing(), role->isPowering(), role->isInvincible(),
        role->isMagnetizing() };
    for (int kind = 0; kind < POWER_UP_COUNT; ++kind) {
        if (!on[kind]) continue;
        const auto k = static_cast<PowerUp>(kind);
        schedule([this, k](float dt) { powerUpTimer(k, dt); }, kTimerKeys[kind], kTimerInterval);
    }
}

void GameLayer::scheduleRoleShots(float interval)
{
    schedule([this](float dt) { addRoleBullet(dt); }, kRoleShotKey, interval);
}

void GameLayer::itemsMagnetizing(float)
{
    if (role) magnetizeItems(static_cast<float>(role->getRoleProperty().absorptionRadius));
}

void GameLayer::button_invincible_touchEvent()
{
    playClickedEffect();
    useInvincibleItem(level, "GameLayer");
}

void GameLayer::button_boom_touchEvent()
{
    playClickedEffect();
    useBoomItem(level, "GameLayer");
}

void GameLayer::runBoomShow()
{
    runAction(boomShow(run::kBoomBursts));
}

void GameLayer::killAllEnemies()
{
    for (size_t i = 0; i < enemyList.size(); ++i) {
        Enemy* enemy = enemyList[i];
        if (!enemy) continue;
        // A dead enemy waiting for removal was dealt with already; it is not counted again.
        if (!enemy->isActive()) {
            removeInactiveEnemy(i);
            continue;
        }
        showHitParticle(enemy->getPosition());
        killEnemy(i, true);
    }
    // Removal leaves empty slots, so indexes hold during the loop; the list is closed up only
    // afterwards.
    enemyList.sweep();
}
