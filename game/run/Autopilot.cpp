/*
 * Flies the level run by posting touches, one small step a frame. update() finds the run, answers
 * any dialog, then steers either the battle's role or the run's role, never both. For the run,
 * chooseX() prices a row of columns with candidateCost(), where threats add cost and lures take
 * some off, and the cheapest column becomes the target. steer() turns that target into finger
 * moves, putting the finger down first and lifting it when the role changes.
 */
#include "game/run/Autopilot.h"

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "game/boss/GameBossDialogLayer.h"
#include "game/run/GameLayer.h"
#include "ui/dialogs/MessageDialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kFingerId = 7;
// A separate id, so that a tap on a dialog does not end or move the dragging finger.
constexpr int kTapId = 8;
const sk::Vec2 kFingerStart { 320, 480 }; // on no button
constexpr float kCruiseY = 200;
constexpr float kBattleY = 150; // low, where the boss's fans open widest
constexpr float kMaxFingerStep = 12;
constexpr float kCandidateStep = 10;
constexpr float kMargin = 10;
constexpr float kHorizonFrames = 90;

// What is the same for every candidate column, gathered once per choice.
struct Flight {
    sk::Vec2 role;
    float roleHalfWidth;
    float scroll; // points a frame the world moves down
    bool immune;
    float hitsPerFrame; // the role's shots
    int damage;
};

// Frames until something this far above the role's top reaches it, at `speed` a frame.
float framesToContact(const sk::Rect& box, const sk::Rect& roleBox, float speed)
{
    const float gap = box.getMinY() - roleBox.getMaxY();
    // Already level with the role's top or below it: 0 while the heights still overlap, -1 once it
    // has passed underneath.
    if (gap <= 0) return box.getMaxY() >= roleBox.getMinY() ? 0 : -1;
    // Something that does not come closer gets infinity, which the horizon checks of addThreat()
    // and addLure() then drop.
    return speed > 0 ? gap / speed : std::numeric_limits<float>::infinity();
}

bool columnsOverlap(float x, float halfWidth, const sk::Rect& box, float roleHalfWidth)
{
    return x + roleHalfWidth + kMargin > box.getMinX() && x - roleHalfWidth - kMargin < box.getMaxX();
}

void addThreat(float& cost, float x, const Flight& f, const sk::Rect& box, float frames)
{
    if (frames < 0 || frames > kHorizonFrames) return;
    // Sooner contact costs more: 10000 at 0 frames, 5000 at 15, 2500 at 45.
    if (columnsOverlap(x, box.size.width / 2, box, f.roleHalfWidth)) cost += 10000 / (1 + frames / 15);
    // Sliding through it on the way there.
    const float lo = std::min(x, f.role.x), hi = std::max(x, f.role.x);
    if (frames < 12 && hi + f.roleHalfWidth > box.getMinX() && lo - f.roleHalfWidth < box.getMaxX())
        cost += 5000;
}

void addLure(float& cost, float x, const sk::Rect& box, float frames, float pull)
{
    // Lures are looked for twice as far ahead as threats, up to 180 frames.
    if (frames < 0 || frames > 2 * kHorizonFrames) return;
    // Pulls are at most 80, while the mildest threat, at 90 frames, costs 10000 / 7, about 1429,
    // so no single lure is worth a collision.
    if (std::fabs(box.getMidX() - x) < 30) cost -= pull;
}

bool isBarrierCode(int type)
{
    return type <= BARRIER_6 || type == BARRIER_7 || type == BARRIER_8;
}

float candidateCost(const GameLayer& run, const Flight& f, const sk::Rect& roleBox, float x)
{
    const float travel = std::fabs(x - f.role.x) / kMaxFingerStep; // frames to get there
    // A slight price on moving, 5 for 100 points, keeps the role where she is when columns are
    // otherwise equal.
    float cost = std::fabs(x - f.role.x) * 0.05f;
    const auto& items = run.getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const BarrierItem* item = items[i];
        if (!item) continue;
        const sk::Rect box = item->collideRect();
        const float frames = framesToContact(box, roleBox, f.scroll);
        const int type = item->getBarrierItemProperty().barrierItemType;
        if (isBarrierCode(type)) {
            // When immune, barriers cost nothing, but they are not turned into lures either.
            if (!f.immune) addThreat(cost, x, f, box, frames);
        } else {
            addLure(cost, x, box, frames, type <= ITEM_DIAMOND ? 40.0f : 80.0f);
        }
    }
    const auto& enemies = run.getEnemyList();
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Enemy* enemy = enemies[i];
        if (!enemy || !enemy->isActive()) continue;
        const sk::Rect box = enemy->collideRect();
        // An enemy closes in by its own speed on top of the scroll.
        const float frames
            = framesToContact(box, roleBox, f.scroll + static_cast<float>(enemy->getEnemyProperty().speed));
        // Under it, the role's shots wear it down; it is beaten if enough of them land in time.
        const bool aligned = std::fabs(box.getMidX() - x) < box.size.width / 2 - 6;
        const bool rush = enemy->getEnemyProperty().enemyType == ENEMY_RUSH;
        // Shots that can land once the role is in the column, with 4 frames to spare: contact in
        // 44 frames and 10 of travel leave 30, which at 0.1 hits a frame makes 3 shots. With
        // damage 5 that beats an enemy of up to 15 HP, which then counts as a lure.
        const float shots = std::floor((frames - travel - 4) * f.hitsPerFrame);
        if (aligned && !rush && shots > 0
            && static_cast<float>(enemy->getCurrentHP()) <= shots * static_cast<float>(f.damage))
            addLure(cost, x, box, frames, 30);
        else if (!f.immune)
            addThreat(cost, x, f, box, frames);
    }
    return cost;
}

} // namespace

sk::RefPtr<Autopilot> Autopilot::create()
{
    return sk::createWithInit<Autopilot>();
}

bool Autopilot::init()
{
    scheduleUpdate();
    return true;
}

float Autopilot::chooseX(const GameLayer& run)
{
    const Role* role = run.getRole();
    const RoleProperty& property = role->getRoleProperty();
    const sk::Rect roleBox = role->collideRect();
    Flight f;
    f.role = role->getPosition();
    // The collision band of a rushing role is four sprites wide and would rule out most columns. A
    // third of the sprite's width is the half width that the default box gives.
    f.roleHalfWidth = role->isRushing() ? role->getContentSize().width / 3 : roleBox.size.width / 2;
    f.scroll = static_cast<float>(property.speed + (property.isRushing ? 20 : 0));
    f.immune = property.isRushing || property.isInvincible;
    // Reckoned at 60 frames a second: an interval of 0.2 gives 1/12 hit a frame. A role that is
    // not shooting gets 0, so no enemy counts as beatable.
    f.hitsPerFrame
        = property.isShooting && property.shootInterval > 0 ? 1.0f / (property.shootInterval * 60) : 0;
    f.damage = property.bulletProperty.damage;

    float best = f.role.x;
    float bestCost = std::numeric_limits<float>::infinity();
    const float half = f.roleHalfWidth;
    // The role's half width is kept off both edges: with 40, the columns run from 40 to 600.
    for (float x = half; x <= 640 - half; x += kCandidateStep) {
        const float cost = candidateCost(run, f, roleBox, x);
        // Strictly less, so the leftmost of equally cheap columns wins.
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

void Autopilot::update(float)
{
    sk::Node* scene = getParent();
    auto* run = scene ? dynamic_cast<GameLayer*>(scene->getChildByTag(GameLayer::kTag)) : nullptr;
    if (!run || !run->getRole()) {
        // No role to drag, so the finger must not stay down; later frames repeat this call without
        // effect.
        liftFinger();
        return;
    }
    answerDialogs(*scene);
    auto* battle = dynamic_cast<GameBossDialogLayer*>(scene->getChildByTag(GameBossDialogLayer::kTag));
    // Once the battle has its own role the run's role is left alone, even when the boss is dead or
    // absent and nothing is steered.
    if (battle && battle->getRole()) {
        if (!battle->isBossDead() && battle->getBoss())
            steer(battle->getRole(), { chooseBattleX(*battle), kBattleY }, kBattleFingerStep);
        return;
    }
    // Outside a battle the remembered positions are dropped, so the next one does not derive
    // speeds from old sightings.
    sightings_.clear();
    if (run->getRunResult() == RunResult::Running)
        steer(run->getRole(), { chooseX(*run), kCruiseY }, kMaxFingerStep);
}

void Autopilot::answerDialogs(sk::Node& scene)
{
    for (const sk::RefPtr<sk::Node>& child : scene.getChildren()) {
        const char* answer = nullptr;
        if (dynamic_cast<Normal2BtnsDialogLayer*>(child.get()))
            answer = "Button_cancel";
        else if (dynamic_cast<Normal1BtnDialogLayer*>(child.get()))
            answer = "Button_ok";
        sk::Widget* button = answer ? sk::seekWidgetByName(child.get(), answer) : nullptr;
        // A button that cannot be pressed yet is passed over and tried again next frame.
        if (!button || !button->isEnabled()) continue;
        const sk::Vec2 at = button->convertToWorldSpaceAR({ 0, 0 });
        // A tap takes two frames: the first call posts the press and the next the release, with
        // answering_ telling them apart. Returning after one button keeps it to one event a frame.
        sk::Director::shared().postTouch(
            answering_ ? sk::TouchPhase::Ended : sk::TouchPhase::Began, kTapId, at);
        answering_ = !answering_;
        return;
    }
    // No button to press, so the next dialog starts with a fresh press.
    answering_ = false;
}

void Autopilot::steer(Role* role, sk::Vec2 target, float step)
{
    // A different role, as after a restart or when a battle starts, needs a new touch, so the old
    // one is ended first.
    if (flownRole_ != role) {
        liftFinger();
        flownRole_ = role;
    }
    if (!role->isActive()) return;
    if (!fingerDown_) {
        putFinger(kFingerStart);
        // The press alone takes this frame; dragging starts with the next.
        return;
    }
    const sk::Vec2 at = role->getPosition();
    // Each axis is limited by itself: 80 points to the right at step 12 gives 12 now and the rest
    // over later frames.
    const float dx = std::clamp(target.x - at.x, -step, step);
    const float dy = std::clamp(target.y - at.y, -step, step);
    if (dx == 0 && dy == 0) return;
    // The finger moves by the offset wanted of the role, not to her position, so it can start
    // anywhere on the screen.
    finger_ = finger_ + sk::Vec2 { dx, dy };
    sk::Director::shared().postTouch(sk::TouchPhase::Moved, kFingerId, finger_);
}

void Autopilot::putFinger(sk::Vec2 point)
{
    finger_ = point;
    fingerDown_ = true;
    sk::Director::shared().postTouch(sk::TouchPhase::Began, kFingerId, finger_);
}

void Autopilot::liftFinger()
{
    if (!fingerDown_) return;
    fingerDown_ = false;
    // Released at the last posted point, so the lift adds no movement.
    sk::Director::shared().postTouch(sk::TouchPhase::Ended, kFingerId, finger_);
}
