/*
 * Gathers the run's inputs in memory and writes them out as one replay in finish. Observers on the
 * director and the text input feed add, which stamps each event with frame_, while state
 * checkpoints carry the frame number they are given. The observers capture this object, so they
 * must be taken off before it is destroyed.
 */
#include "desktop/ReplayRecorder.h"

#include "engine/input/TextInput.h"
#include "engine/loop/Director.h"

#include <cstdio>
#include <fstream>

namespace desktop {

ReplayRecorder::ReplayRecorder(std::string path, ReplayHeader header)
    : path_(std::move(path))
{
    replay_.header = std::move(header);
}

ReplayRecorder::~ReplayRecorder()
{
    stopObserving();
}

void ReplayRecorder::stopObserving()
{
    // Both finish and the destructor call this, so the second call must do nothing.
    if (!observing_) return;
    sk::Director::shared().setInputObserver(nullptr);
    sk::TextInput::shared().setInputObserver(nullptr);
    observing_ = false;
}

void ReplayRecorder::beforeFrame(uint64_t frame)
{
    frame_ = frame;
    if (observing_) return;
    // The director is the one the launch set up; what it delivers is what the game received.
    observing_ = true;
    sk::Director::shared().setInputObserver([this](const sk::Director::InputEvent& input) {
        ReplayEvent e;
        e.kind = input.backKey ? ReplayEventKind::Back : ReplayEventKind::Touch;
        e.phase = input.phase;
        e.id = input.id;
        e.point = input.point;
        add(std::move(e));
    });
    sk::TextInput::shared().setInputObserver([this](const std::string* text) {
        ReplayEvent e;
        e.kind = text ? ReplayEventKind::Text : ReplayEventKind::Erase;
        if (text) e.text = *text;
        add(std::move(e));
    });
}

void ReplayRecorder::afterFrame(uint64_t frame)
{
    if (frame % kCheckEvery == 0) check(frame);
    // Input that arrives between two frames belongs to the coming one, because the player delivers
    // events before a frame runs.
    frame_ = frame + 1;
}

void ReplayRecorder::noteLifecycle(bool background)
{
    ReplayEvent e;
    e.kind = background ? ReplayEventKind::Background : ReplayEventKind::Foreground;
    add(std::move(e));
}

void ReplayRecorder::add(ReplayEvent event)
{
    event.frame = frame_;
    replay_.events.push_back(std::move(event));
}

void ReplayRecorder::check(uint64_t frame)
{
    ReplayEvent e;
    e.kind = ReplayEventKind::Check;
    e.fields = gameStateFields(sk::Director::shared().getRunningScene());
    e.frame = frame;
    replay_.events.push_back(std::move(e));
}

int ReplayRecorder::finish(uint64_t framesRun)
{
    stopObserving();
    // The last state is checked unless the regular interval has just done so: 150 frames give
    // checks at 60, 120 and 150, while 120 frames give only 60 and 120.
    if (framesRun % kCheckEvery != 0) check(framesRun);
    ReplayEvent end;
    end.kind = ReplayEventKind::End;
    end.frame = framesRun;
    replay_.events.push_back(std::move(end));
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << replayText(replay_);
    // Closing flushes the buffered text, so a write that fails this late still shows in the stream
    // state tested next.
    out.close();
    if (out) return 0;
    std::fprintf(stderr, "skylark2: cannot write the replay %s\n", path_.c_str());
    return 1;
}

} // namespace desktop
