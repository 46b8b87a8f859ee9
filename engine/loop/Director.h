#pragma once
// The game's frame and the screen: runs one frame's logic per update() and draws
// the running scene per draw(), owns the scheduler, the action manager, the input
// dispatchers and the game-thread queue, holds the running scene and maps frame
// pixels to design points. When to update and when to draw is the frame loop's
// (engine/loop/FrameLoop.h); the director holds no renderer.
//
// An update, in order: queued input (touches, back key), scheduled steps,
// actions, tasks posted to the game thread, then the scenes replaced during the
// frame are released.
//
// Replacing the scene happens at once: the old scene leaves (onExit) and the
// new one enters (onEnter, then onEnterTransitionDidFinish) inside the call.
// The old scene is released at the end of the current frame, so a handler that
// replaced its own scene can still return through its object safely.

#include "engine/actions/ActionManager.h"
#include "engine/base/GameThreadQueue.h"
#include "engine/base/Geometry.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/SceneContext.h"
#include "engine/scheduler/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sk {

class Renderer;
class Scene;

// No border: the design area is scaled uniformly until it covers the whole
// frame; what overflows is cut off.
enum class ResolutionPolicy { NoBorder };

class Director final : public SceneContext {
public:
    static Director& shared();
    // Ends the director and drops it; the next shared() builds a fresh one.
    static void purge();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- Scenes ---
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    // Leaves and releases the running scene; the host stops its loop.
    void end();
    bool isEnded() const { return ended_; }

    // --- Screen geometry ---
    // The frame (window or surface) size in pixels; defaults to 640 x 960.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design area; what game code lays out in.
    Size getWinSize() const override { return designSize_; }
    // The part of the design area the frame shows, in design points.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    // Frame pixels per design point.
    float getFrameScale() const { return scale_; }
    // A frame pixel (origin at the top left, y down, as windows report them)
    // to design points (origin at the lower left, y up).
    Vec2 convertFrameToDesign(Vec2 pixel) const;
    // The reverse mapping, design points to frame pixels; what drawing starts from.
    AffineTransform getDesignToFrameTransform() const;

    // --- Frame ---
    // The time one frame step stands for; the frame loop steps in whole intervals.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // While stopped, update() does nothing (input stays queued) and the loop does not draw.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame's logic, `dt` seconds long; nothing once ended.
    void update(float dt);
    // The running scene through `renderer`, whose output should be the frame size.
    void draw(Renderer& renderer);
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // --- Input, delivered at the start of the next frame ---
    struct InputEvent {
        bool backKey;
        TouchPhase phase;
        int id;
        Vec2 point;
    };
    void postTouch(TouchPhase phase, int id, Vec2 designPoint);
    void postBackKey();
    // Told of each input event as it is delivered (a recorder); empty for none.
    void setInputObserver(std::function<void(const InputEvent&)> observer)
    {
        inputObserver_ = std::move(observer);
    }

    // --- Services ---
    Scheduler& getScheduler() const override { return *scheduler_; }
    ActionManager& getActionManager() const override { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() const override { return *touchDispatcher_; }
    KeypadDispatcher& getKeypadDispatcher() const override { return *keypadDispatcher_; }
    // Thread-safe to post to; drained inside update().
    GameThreadQueue& getGameThreadQueue() { return gameThreadQueue_; }

private:
    void updateVisibleArea();
    void deliverInput();

    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<TouchDispatcher> touchDispatcher_;
    RefPtr<KeypadDispatcher> keypadDispatcher_;
    GameThreadQueue gameThreadQueue_;

    RefPtr<Scene> runningScene_;
    std::vector<RefPtr<Scene>> retiredScenes_;
    bool ended_ = false;

    Size frameSize_ { 640, 960 };
    Size designSize_ { 640, 960 };
    Size visibleSize_ { 640, 960 };
    Vec2 visibleOrigin_;
    float scale_ = 1;

    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0;
    std::vector<InputEvent> pendingInput_;
    std::function<void(const InputEvent&)> inputObserver_;
};

} // namespace sk
