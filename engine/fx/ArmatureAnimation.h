#pragma once
// Plays the movements of one armature. Time runs in movement frames, 60 a second
// at speed scale 1. A movement of duration D spans frames 0..D: a looping one
// wraps from D to 0, a non-looping one completes and rests on frame D.
//
// Movement events reach the callback from the armature's frame step: Start in the
// first step after play(), then LoopComplete at every wrap of a looping movement,
// or Complete once at the end of a non-looping one. A callback may play another
// movement; events still due from the old one are then dropped.

#include "engine/fx/ArmatureData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sk {

class Armature;

enum class MovementEventType { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string& movementId)>;
    static constexpr int kOwn = -1; // play(): take the movement's own value

    // `armature` (not owned) owns this animation.
    explicit ArmatureAnimation(Armature& armature);

    // Plays a movement from frame 0. durationTo: frames of blending from the current
    // pose; duration: frames the whole movement takes (its own length stretched);
    // loop: 0 no, above 0 yes; each kOwn takes the movement's value; `tweenEasing`
    // other than Own replaces the easing of every keyframe. An unknown name changes
    // nothing (one log line).
    void play(const std::string& movementName, int durationTo = kOwn, int duration = kOwn, int loop = kOwn,
        TweenEasing tweenEasing = TweenEasing::Own);
    // The same for the movement at `index` in file order.
    void playByIndex(int index, int durationTo = kOwn, int duration = kOwn, int loop = kOwn,
        TweenEasing tweenEasing = TweenEasing::Own);
    // Goes on from `frameIndex` (clamped to the movement) of the current movement.
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Ends playing where it is; no event follows.
    void stop() { playing_ = false; }

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    void setSpeedScale(float scale) { speedScale_ = scale; }
    float getSpeedScale() const { return speedScale_; }
    int getCurrentFrameIndex() const;
    const std::string& getCurrentMovementID() const;
    int getMovementCount() const;

    void setMovementEventCallFunc(MovementCallback callback) { callback_ = std::move(callback); }

    // One frame step of `dt` seconds: advances, poses the bones, then reports events.
    void update(float dt);

private:
    void start(const MovementData& movement, int durationTo, int duration, int loop, TweenEasing easing);
    void advance(double frames);
    void applyPose();
    void deliverEvents();

    Armature& armature_;
    const MovementData* movement_ = nullptr; // inside the armature's data
    std::vector<const BoneTrack*> tracks_; // per bone of the armature, null when not moved
    TweenEasing easing_ = TweenEasing::Own;
    double frame_ = 0;
    double framesPerFrame_ = 1; // movement frames per frame at speed 1
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    float speedScale_ = 1;

    std::vector<BonePose> blendFrom_; // the pose play() started from, while blending
    double blendFrames_ = 0;
    double blendDone_ = 0;

    MovementCallback callback_;
    std::vector<MovementEventType> events_; // due in this step
    unsigned playCount_ = 0; // changes with every play(), so stale events are dropped
};

} // namespace sk
