#include "game/autopilot/Autopilot.h"

#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "game/boss/GameBossDialogLayer.h"
#include "game/run/GameLayer.h"
#include "ui/dialogs/MessageDialogs.h"

#include <algorithm>

namespace {

constexpr int kFingerId = 7;
constexpr int kTapId = 8;
const sk::Vec2 kFingerStart { 320, 480 }; // on no button
constexpr int kAimHoldFrames = 20; // a weaker pilot's aim drifts to a new offset this often
constexpr float kBattleY = 150; // low, where the boss's fans open widest

} // namespace

sk::RefPtr<Autopilot> Autopilot::create(PilotSkill skill)
{
    auto pilot = sk::createWithInit<Autopilot>();
    if (pilot) {
        pilot->skill_ = skill;
        pilot->aimRandom_.seed(skill.seed);
    }
    return pilot;
}

bool Autopilot::init()
{
    scheduleUpdate();
    return true;
}

void Autopilot::update(float)
{
    sk::Node* scene = getParent();
    auto* run = scene ? dynamic_cast<GameLayer*>(scene->getChildByTag(GameLayer::kTag)) : nullptr;
    if (!run || !run->getRole()) {
        liftFinger();
        return;
    }
    answerDialogs(*scene);
    auto* battle = dynamic_cast<GameBossDialogLayer*>(scene->getChildByTag(GameBossDialogLayer::kTag));
    if (battle && battle->getRole()) {
        if (!battle->isBossDead() && battle->getBoss()) {
            const auto target = asPlayed({ chooseBattleX(*battle), kBattleY }, true);
            if (target) steer(battle->getRole(), { target->x, kBattleY }, kBattleFingerStep);
        }
        return;
    }
    sightings_.clear();
    if (run->getRunResult() != RunResult::Running) return;
    if (const auto target = asPlayed(choosePoint(*run), false))
        steer(run->getRole(), *target, kRunFingerStep);
}

std::optional<sk::Vec2> Autopilot::asPlayed(sk::Vec2 choice, bool battle)
{
    if (skill_.isExact()) return choice;
    if (battle != choicesInBattle_) choices_.clear();
    choicesInBattle_ = battle;
    choices_.push_back(choice);
    if (static_cast<int>(choices_.size()) <= skill_.reactionFrames) return std::nullopt;
    const sk::Vec2 late = choices_.front();
    choices_.pop_front();
    if (aimHeld_++ % kAimHoldFrames == 0) {
        std::uniform_real_distribution<float> spread(-skill_.aimNoise, skill_.aimNoise);
        aimOffset_ = { spread(aimRandom_), spread(aimRandom_) };
    }
    return late + aimOffset_;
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
        if (!button || !button->isEnabled()) continue;
        const sk::Vec2 at = button->convertToWorldSpaceAR({ 0, 0 });
        sk::Director::shared().postTouch(
            answering_ ? sk::TouchPhase::Ended : sk::TouchPhase::Began, kTapId, at);
        answering_ = !answering_;
        return;
    }
    answering_ = false;
}

void Autopilot::steer(Role* role, sk::Vec2 target, float step)
{
    if (flownRole_ != role) {
        liftFinger();
        flownRole_ = role;
    }
    if (!role->isActive()) return;
    if (!fingerDown_) {
        putFinger(kFingerStart);
        return;
    }
    const sk::Vec2 at = role->getPosition();
    const float dx = std::clamp(target.x - at.x, -step, step);
    const float dy = std::clamp(target.y - at.y, -step, step);
    if (dx == 0 && dy == 0) return;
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
    sk::Director::shared().postTouch(sk::TouchPhase::Ended, kFingerId, finger_);
}
