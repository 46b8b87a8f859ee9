#include "engine/fx/ArmatureAnimation.h"

#include "engine/base/Log.h"
#include "engine/fx/Armature.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sk {

namespace {

// Absorbs float rounding of frame times so that, e.g., 30 steps at half speed land on frame 15.
constexpr double kFrameEpsilon = 1e-4;

} // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature)
    : armature_(armature)
{
}

void ArmatureAnimation::play(
    const std::string& movementName, int durationTo, int duration, int loop, TweenEasing tweenEasing)
{
    const MovementData* movement = armature_.getArmatureData().movement(movementName);
    if (!movement) {
        log("Armature: %s has no movement %s", armature_.getArmatureData().name.c_str(),
            movementName.c_str());
        return;
    }
    start(*movement, durationTo, duration, loop, tweenEasing);
}

void ArmatureAnimation::playByIndex(
    int index, int durationTo, int duration, int loop, TweenEasing tweenEasing)
{
    const std::vector<MovementData>& movements = armature_.getArmatureData().movements;
    if (index < 0 || static_cast<size_t>(index) >= movements.size()) {
        log("Armature: %s has no movement %d", armature_.getArmatureData().name.c_str(), index);
        return;
    }
    start(movements[static_cast<size_t>(index)], durationTo, duration, loop, tweenEasing);
}

void ArmatureAnimation::start(
    const MovementData& movement, int durationTo, int duration, int loop, TweenEasing easing)
{
    const int blend = durationTo == kOwn ? movement.durationTo : std::max(0, durationTo);
    blendFrames_ = 0;
    blendDone_ = 0;
    if (blend > 0 && movement_) { // something is posed already: blend from it
        blendFrom_.clear();
        for (const Bone* bone : armature_.getBones())
            blendFrom_.push_back(bone->getPose());
        blendFrames_ = blend;
    }
    const int length = duration > 0 ? duration : movement.duration;
    framesPerFrame_ = static_cast<double>(movement.duration) / length;
    loop_ = loop == kOwn ? movement.loop : loop > 0;
    easing_ = easing;

    movement_ = &movement;
    tracks_.clear();
    for (const BoneData& bone : armature_.getArmatureData().bones)
        tracks_.push_back(movement.trackFor(bone.name));
    frame_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    ++playCount_;
    events_.assign(1, MovementEventType::Start);
    applyPose();
}

void ArmatureAnimation::gotoAndPlay(int frameIndex)
{
    if (!movement_) return;
    frame_ = std::clamp(frameIndex, 0, movement_->duration);
    blendFrames_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    applyPose();
}

void ArmatureAnimation::gotoAndPause(int frameIndex)
{
    gotoAndPlay(frameIndex);
    pause();
}

int ArmatureAnimation::getCurrentFrameIndex() const
{
    return movement_ ? static_cast<int>(std::floor(frame_ + kFrameEpsilon)) : 0;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const
{
    static const std::string none;
    return movement_ ? movement_->name : none;
}

int ArmatureAnimation::getMovementCount() const
{
    return static_cast<int>(armature_.getArmatureData().movements.size());
}

void ArmatureAnimation::update(float dt)
{
    if (!movement_) return;
    if (isPlaying()) {
        advance(static_cast<double>(dt) * 60.0 * speedScale_);
        applyPose();
    }
    deliverEvents();
}

void ArmatureAnimation::advance(double frames)
{
    if (blendDone_ < blendFrames_) {
        blendDone_ += frames;
        if (blendDone_ < blendFrames_) return;
        frames = blendDone_ - blendFrames_;
        blendFrames_ = 0;
    }
    frame_ += frames * framesPerFrame_;
    const double end = movement_->duration;
    if (loop_) {
        while (frame_ + kFrameEpsilon >= end) {
            frame_ = std::max(0.0, frame_ - end);
            events_.push_back(MovementEventType::LoopComplete);
        }
    } else if (frame_ + kFrameEpsilon >= end) {
        frame_ = end;
        playing_ = false;
        complete_ = true;
        events_.push_back(MovementEventType::Complete);
    }
}

void ArmatureAnimation::applyPose()
{
    const std::vector<BoneData>& data = armature_.getArmatureData().bones;
    const std::vector<Bone*>& bones = armature_.getBones();
    const bool blending = blendDone_ < blendFrames_;
    for (size_t i = 0; i < bones.size(); ++i) {
        BonePose pose = tracks_[i] ? tracks_[i]->poseAt(static_cast<float>(frame_), easing_) : data[i].rest;
        if (blending) pose = blendPoses(blendFrom_[i], pose, static_cast<float>(blendDone_ / blendFrames_));
        bones[i]->setPose(pose);
    }
}

void ArmatureAnimation::deliverEvents()
{
    if (events_.empty()) return;
    const std::vector<MovementEventType> due = std::exchange(events_, {});
    const unsigned playCount = playCount_;
    const std::string movementId = movement_->name;
    for (MovementEventType type : due) {
        if (playCount_ != playCount) return; // a callback played another movement
        if (callback_) callback_(&armature_, type, movementId);
    }
}

} // namespace sk
