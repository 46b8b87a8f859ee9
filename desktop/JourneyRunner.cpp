/*
 * Plays a parsed journey against the running game and reports the first step that fails.
 * beforeFrame calls advance for the current step at each frame boundary: Waiting lets the frame
 * run, Done moves to the next step at the same boundary, and Failed leaves a message in failure_
 * that ends the journey. Input steps post to the Director and then wait for frames to deliver it,
 * while wait steps count frames in waitedFrames_. finish settles what is left once the loop has
 * stopped and turns failure_ into the exit status.
 */
#include "desktop/JourneyRunner.h"

#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "desktop/SceneQuery.h"
#include "engine/input/TextInput.h"
#include "engine/loop/Director.h"
#include "engine/net/HttpClient.h"
#include "game/autopilot/Autopilot.h"
#include "game/run/GameLayer.h"
#include "game/run/StateChecksum.h"
#include "online/DownloadManager.h"
#include "persistence/GameManager.h"

#include <cstdio>
#include <thread>

namespace desktop {
namespace {

sk::Scene* runningScene()
{
    return sk::Director::shared().getRunningScene();
}

// Ends the failure messages, so that a missed name also tells which screen was up instead.
std::string screenSeen()
{
    const std::string name = runningScreenName(runningScene());
    return "the screen is " + (name.empty() ? std::string("empty") : name);
}

// The profile value an `expect` step names, as text.
std::string profileValue(const JourneyStep& step)
{
    const std::string& key = step.name;
    if (key == "coins") return std::to_string(GameManager::sharedGameManager()->getCoinCount());
    if (key == "available-level")
        return std::to_string(LevelManager::sharedLevelManager()->getAvailableLevel());
    // parseJourney stores exactly one number for `stars` and `pet-level`, so keyArgs[0] exists for
    // both.
    if (key == "stars")
        return std::to_string(GameManager::sharedGameManager()->getLevelStarCount(step.keyArgs[0]));
    if (key == "role-level") {
        RoleManager* roles = RoleManager::sharedRoleManager();
        return std::to_string(roles->getRoleLevel(roles->getCurrentRoleType()));
    }
    if (key == "pet-level")
        return std::to_string(
            PetManager::sharedPetManager()->getPetLevel(static_cast<PetType>(step.keyArgs[0])));
    // The words must be spelled as in the journey file, because expect compares text.
    if (key == "sound") return GameManager::sharedGameManager()->getSoundEnable() ? "on" : "off";
    // What remains is `pack-installed`, as the parser lets no other key through.
    return DownloadManager::sharedDownloadManager()->isDownloaded() ? "true" : "false";
}

} // namespace

JourneyRunner::JourneyRunner(
    std::string file, std::vector<JourneyStep> steps, Screenshot screenshot, std::string screenshotDir)
    : file_(std::move(file))
    , steps_(std::move(steps))
    , screenshot_(std::move(screenshot))
    , screenshotDir_(std::move(screenshotDir))
{
}

// Steps that need no frame, such as `expect`, `type` or a wait that already holds, run one after
// another within a single call. The loop leaves when a step has to wait, when one fails or when
// the list is done.
void JourneyRunner::beforeFrame(uint64_t)
{
    while (!finished()) {
        const JourneyStep& step = steps_[next_];
        // The wall-clock limit for network work starts afresh with each step, at its first
        // boundary.
        if (stepFrame_ == 0) stepStart_ = std::chrono::steady_clock::now();
        const Progress progress = advance(step);
        if (progress == Progress::Waiting) {
            ++stepFrame_;
            return;
        }
        // Taken before next_ moves on, and for a failed step too, so the picture shows the screen
        // that the step ended on.
        picture(step);
        if (progress == Progress::Failed) return;
        ++next_;
        // Both counters belong to one step; a leftover stepFrame_ would make the next tap skip its
        // touch-down.
        stepFrame_ = 0;
        waitedFrames_ = 0;
    }
}

JourneyRunner::Progress JourneyRunner::advance(const JourneyStep& step)
{
    switch (step.op) {
    case JourneyOp::Tap:
        // The name is looked up once and the point kept, so the lift lands where the touch began
        // even if the node has moved or gone by then.
        if (stepFrame_ == 0) {
            const auto point = tapPoint(runningScene(), step.name);
            if (!point) return fail("no visible " + step.name + "; " + screenSeen());
            tapAt_ = *point;
        }
        return tap(tapAt_);
    case JourneyOp::TapAt:
        return tap(step.from);
    case JourneyOp::Drag:
        return drag(step);
    case JourneyOp::Back:
        // The key is posted at the first boundary and the step is done at the second, which gives
        // the game one frame to handle it.
        if (stepFrame_ > 0) return Progress::Done;
        sk::Director::shared().postBackKey();
        return Progress::Waiting;
    case JourneyOp::Wait:
        // With no background work, "wait 3" returns Waiting at three boundaries and Done at the
        // fourth; "wait 0" is done at once.
        if (waitedFrames_ >= step.frames) return Progress::Done;
        if (!backgroundWorkInFlight()) ++waitedFrames_;
        return Progress::Waiting;
    case JourneyOp::WaitFor:
        return waitUntil(isNameVisible(runningScene(), step.name), step, screenSeen());
    case JourneyOp::WaitGone:
        return waitUntil(!isNameVisible(runningScene(), step.name), step, screenSeen());
    case JourneyOp::WaitScreen:
        return waitUntil(runningScreenName(runningScene()) == step.name, step, screenSeen());
    case JourneyOp::WaitExit:
        return waitUntil(sk::Director::shared().isEnded(), step, screenSeen());
    case JourneyOp::Autoplay:
        return autoplay();
    case JourneyOp::Expect:
        return expect(step);
    case JourneyOp::Type:
        // Checked first, since without an open text field the typed text would have no receiver
        // and the step would seem to pass.
        if (!sk::TextInput::shared().isKeyboardShown()) return fail("no text field has the keyboard");
        sk::TextInput::shared().insertText(step.name);
        return Progress::Done;
    }
    return Progress::Done;
}

// Down in one frame, up in the next; done once the lift has been delivered.
JourneyRunner::Progress JourneyRunner::tap(sk::Vec2 point)
{
    if (stepFrame_ >= 2) return Progress::Done;
    sk::Director::shared().postTouch(
        stepFrame_ == 0 ? sk::TouchPhase::Began : sk::TouchPhase::Ended, kFingerId, point);
    return Progress::Waiting;
}

// Takes FRAMES + 2 boundaries to post. With FRAMES = 4 the finger goes down at boundary 0, moves
// to 1/4, 2/4, 3/4 and 4/4 of the way at 1 to 4, lifts at 5, and the step is done at 6.
JourneyRunner::Progress JourneyRunner::drag(const JourneyStep& step)
{
    sk::Director& director = sk::Director::shared();
    if (stepFrame_ == 0) {
        director.postTouch(sk::TouchPhase::Began, kFingerId, step.from);
    } else if (stepFrame_ <= step.frames) {
        const float share = static_cast<float>(stepFrame_) / static_cast<float>(step.frames);
        director.postTouch(sk::TouchPhase::Moved, kFingerId, step.from + (step.to - step.from) * share);
    } else if (stepFrame_ == step.frames + 1) {
        director.postTouch(sk::TouchPhase::Ended, kFingerId, step.to);
    } else {
        return Progress::Done;
    }
    return Progress::Waiting;
}

// The condition is tested before the limit, so it may still come true at the last boundary, and a
// limit of 0 means that it must hold right away.
JourneyRunner::Progress JourneyRunner::waitUntil(
    bool seen, const JourneyStep& step, const std::string& seenInstead)
{
    if (seen) return Progress::Done;
    if (waitedFrames_ >= step.frames) {
        const std::string what = step.op == JourneyOp::WaitExit ? "the game did not end"
            : step.op == JourneyOp::WaitGone                    ? "still visible"
                                                                : "not seen";
        return fail(what + " within " + std::to_string(step.frames) + " frames; " + seenInstead);
    }
    if (!backgroundWorkInFlight()) ++waitedFrames_;
    return Progress::Waiting;
}

// The pilot joins the run's scene and flies until the run is passed or failed.
JourneyRunner::Progress JourneyRunner::autoplay()
{
    // Looked up again at each boundary, because the game can change scenes while the pilot flies.
    sk::Scene* scene = runningScene();
    const auto* run = scene ? dynamic_cast<const GameLayer*>(scene->getChildByTag(GameLayer::kTag)) : nullptr;
    if (stepFrame_ == 0) {
        if (!run) return fail("no level run; " + screenSeen());
        pilot_ = Autopilot::create();
        scene->addChild(pilot_.get());
        return Progress::Waiting;
    }
    if (run && run->getRunResult() == RunResult::Running) {
        if (stepFrame_ < kLongestFlight) return Progress::Waiting;
        return fail("the run still goes on after " + std::to_string(kLongestFlight) + " frames");
    }
    // Reached when the run has a result and also when it is no longer on screen. The pilot is
    // detached in both cases, before the missing run is reported as a failure.
    pilot_->removeFromParent();
    pilot_ = nullptr;
    if (!run) return fail("the run left the screen before it ended; " + screenSeen());
    return Progress::Done;
}

// Reads the value once and does not wait, so a journey puts a wait step first when the value
// changes later. The comparison is by text: "03" does not match 3. A failure reads like "stars 5
// is 2".
JourneyRunner::Progress JourneyRunner::expect(const JourneyStep& step)
{
    const std::string value = profileValue(step);
    if (value == step.expected) return Progress::Done;
    std::string key = step.name;
    for (const int arg : step.keyArgs)
        key += " " + std::to_string(arg);
    return fail(key + " is " + value);
}

bool JourneyRunner::backgroundWorkInFlight()
{
    constexpr std::chrono::milliseconds kPoll { 5 };
    // Past this limit the work counts as over even if it still runs, so frames count again and a
    // stuck request cannot hold a wait open for good.
    if (std::chrono::steady_clock::now() - stepStart_ > kLongestNetworkWait) return false;
    sk::HttpClient* client = sk::HttpClient::shared();
    const bool requests = client && !client->waitIdle(kPoll);
    const bool download = DownloadManager::isDownloadRunning();
    // Slows the frames down while the download runs; otherwise a fast host would spin through
    // them.
    if (download) std::this_thread::sleep_for(kPoll);
    return requests || download;
}

// Uses steps_[next_] for the line and text, so it has to be called while the failing step is still
// the current one.
JourneyRunner::Progress JourneyRunner::fail(std::string seenInstead)
{
    const JourneyStep& step = steps_[next_];
    failure_ = "journey " + file_ + ":" + std::to_string(step.line) + ": " + step.text + " — " + seenInstead;
    return Progress::Failed;
}

// A picture that cannot be written costs one line on stderr and leaves the journey's result alone.
void JourneyRunner::picture(const JourneyStep& step)
{
    if (screenshotDir_.empty() || !screenshot_) return;
    const std::string path = screenshotDir_ + "/" + std::to_string(step.line) + ".png";
    if (!screenshot_(path)) std::fprintf(stderr, "skylark2: cannot write the screenshot %s\n", path.c_str());
}

// The numbers are one past the boundary that posted the last input, as beforeFrame has raised
// stepFrame_ since: a tap lifts at boundary 1, so 2 means sent. Steps without posted input answer
// false, so finish does not pass them.
bool JourneyRunner::allInputSent(const JourneyStep& step) const
{
    switch (step.op) {
    case JourneyOp::Back:
        return stepFrame_ >= 1;
    case JourneyOp::Tap:
    case JourneyOp::TapAt:
        return stepFrame_ >= 2;
    case JourneyOp::Drag:
        return stepFrame_ >= step.frames + 2;
    default:
        return false;
    }
}

int JourneyRunner::finish(uint64_t)
{
    const bool ended = sk::Director::shared().isEnded();
    // The game ends inside a frame: the input step that ended it and the step
    // waiting for the end are done here.
    if (failure_.empty() && ended && next_ + 1 < steps_.size() && allInputSent(steps_[next_])
        && steps_[next_ + 1].op == JourneyOp::WaitExit)
        ++next_;
    // Also completes the case above: for `back` then `wait-exit`, the first test passes `back` and
    // this one passes `wait-exit`. Steps after that remain open and fail below with "the game
    // ended".
    if (failure_.empty() && ended && next_ < steps_.size() && steps_[next_].op == JourneyOp::WaitExit)
        ++next_;
    if (failure_.empty() && next_ < steps_.size()) {
        fail(ended ? "the game ended" : "the run stopped (frame limit or window closed)");
        picture(steps_[next_]);
    }
    if (failure_.empty()) return 0;
    std::fprintf(stderr, "%s\n", failure_.c_str());
    return kFailedStatus;
}

} // namespace desktop
