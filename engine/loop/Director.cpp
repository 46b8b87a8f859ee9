/*
 * Runs the frame's logic and keeps the running scene, the services and the screen mapping
 * together. Posted input waits in a queue until update() hands it to the dispatchers, ahead of the
 * scheduler, the actions and the posted tasks. A replaced scene is only retired at first and let
 * go when the frame is over. SceneContext::current() gives out this same object.
 */
#include "engine/loop/Director.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace sk {
namespace {

std::unique_ptr<Director>& instance()
{
    static std::unique_ptr<Director> director;
    return director;
}

} // namespace

SceneContext& SceneContext::current()
{
    return Director::shared();
}

Director& Director::shared()
{
    auto& director = instance();
    if (!director) director = std::make_unique<Director>();
    return *director;
}

void Director::purge()
{
    if (auto& director = instance()) {
        // end() runs while instance() still holds the director, so an exit handler that calls
        // shared() gets this one and does not build another.
        director->end();
        director.reset();
    }
}

Director::Director()
    : scheduler_(makeRef<Scheduler>())
    , actionManager_(makeRef<ActionManager>())
    , touchDispatcher_(makeRef<TouchDispatcher>())
    , keypadDispatcher_(makeRef<KeypadDispatcher>())
{
}

Director::~Director() = default;

void Director::replaceScene(Scene* scene)
{
    if (!scene || scene == runningScene_) return;
    // Held before the old scene leaves, so the new one survives even if the old scene drops the
    // last other reference to it.
    const RefPtr<Scene> next(scene);
    if (runningScene_) {
        const RefPtr<Scene> old = std::move(runningScene_);
        old->onExit();
        old->cleanup();
        retiredScenes_.push_back(old);
    }
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

Scene* Director::getRunningScene() const
{
    return runningScene_;
}

void Director::end()
{
    // From here on update() returns at once, and a deliverInput() under way drops its remaining
    // events.
    ended_ = true;
    if (const RefPtr<Scene> old = std::move(runningScene_)) {
        old->onExit();
        old->cleanup();
    }
    retiredScenes_.clear();
    pendingInput_.clear();
}

void Director::setFrameSize(Size pixels)
{
    frameSize_ = pixels;
    updateVisibleArea();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy)
{
    designSize_ = { width, height };
    updateVisibleArea();
}

void Director::updateVisibleArea()
{
    const bool valid
        = frameSize_.width > 0 && frameSize_.height > 0 && designSize_.width > 0 && designSize_.height > 0;
    // The larger ratio covers the frame. A 1080 x 1920 frame with a 640 x 960 design gives
    // max(1.6875, 2) = 2, so 540 x 960 is visible from (50, 0). Without valid sizes the scale is 1
    // and the whole design area counts as visible.
    scale_
        = valid ? std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height) : 1;
    visibleSize_ = valid ? frameSize_ / scale_ : designSize_;
    visibleOrigin_
        = { (designSize_.width - visibleSize_.width) / 2, (designSize_.height - visibleSize_.height) / 2 };
}

Vec2 Director::convertFrameToDesign(Vec2 pixel) const
{
    return visibleOrigin_ + Vec2(pixel.x, frameSize_.height - pixel.y) / scale_;
}

// Undoes convertFrameToDesign(): with scale 2, origin (50, 0) and frame height 1920, design point
// (50, 960) gives x = 50 * 2 - 100 = 0 and y = 1920 - 960 * 2 = 0, the frame's top left.
AffineTransform Director::getDesignToFrameTransform() const
{
    // x right and y up in design points; x right and y down in frame pixels.
    return AffineTransform { scale_, 0, 0, -scale_, -visibleOrigin_.x * scale_,
        frameSize_.height + visibleOrigin_.y * scale_ };
}

void Director::update(float dt)
{
    if (!animating_ || ended_) return;
    // Set before input is delivered, so handlers already read this frame's time and number.
    deltaTime_ = dt;
    ++totalFrames_;
    deliverInput();
    scheduler_->update(dt);
    actionManager_->update(dt);
    gameThreadQueue_.drain();
    retiredScenes_.clear();
}

void Director::draw(Renderer& renderer)
{
    if (runningScene_) renderer.drawFrame(*runningScene_, getDesignToFrameTransform());
}

void Director::postTouch(TouchPhase phase, int id, Vec2 designPoint)
{
    pendingInput_.push_back({ false, phase, id, designPoint });
}

void Director::postBackKey()
{
    pendingInput_.push_back({ true, TouchPhase::Began, 0, {} });
}

void Director::deliverInput()
{
    // Handlers may post more input; it waits for the next frame.
    const std::vector<InputEvent> events = std::move(pendingInput_);
    pendingInput_.clear();
    for (const InputEvent& e : events) {
        if (ended_) return;
        // The observer sees an event before its handler acts on it, and sees none of those dropped
        // after the end.
        if (inputObserver_) inputObserver_(e);
        if (e.backKey) {
            keypadDispatcher_->dispatchBackClicked();
        } else {
            touchDispatcher_->dispatch(e.phase, e.id, e.point);
        }
    }
}

} // namespace sk
