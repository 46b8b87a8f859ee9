/*
 * Steps through the recorded events with one cursor, next_, that both frame hooks share.
 * beforeFrame hands inputs to the game until it meets a checkpoint, and afterFrame compares
 * checkpoints until it meets an input, so the events must be in frame order and both hooks must
 * run for each frame. The End event or a difference makes finished() true, and finish turns the
 * outcome into an exit status.
 */
#include "desktop/ReplayPlayer.h"

#include "engine/input/TextInput.h"
#include "engine/loop/Application.h"
#include "engine/loop/Director.h"

#include <cstdio>

namespace desktop {
namespace {

bool isCheckpoint(const ReplayEvent& e)
{
    return e.kind == ReplayEventKind::Check || e.kind == ReplayEventKind::End;
}

} // namespace

void ReplayPlayer::beforeFrame(uint64_t frame)
{
    // A checkpoint stops this loop even when inputs follow it. With Touch 60, Check 60, Touch 61,
    // the first touch goes in before frame 60, the check is compared after it, and the second
    // touch waits for frame 61.
    for (const ReplayEvent* e = current(); e && e->frame <= frame && !isCheckpoint(*e); e = current()) {
        apply(*e);
        ++next_;
    }
}

void ReplayPlayer::apply(const ReplayEvent& e)
{
    sk::Director& director = sk::Director::shared();
    sk::Application* app = sk::Application::shared();
    switch (e.kind) {
    case ReplayEventKind::Touch:
        director.postTouch(e.phase, e.id, e.point);
        break;
    case ReplayEventKind::Back:
        director.postBackKey();
        break;
    case ReplayEventKind::Text:
        sk::TextInput::shared().insertText(e.text);
        break;
    case ReplayEventKind::Erase:
        sk::TextInput::shared().deleteBackward();
        break;
    case ReplayEventKind::Background:
        if (app) app->enterBackground();
        break;
    case ReplayEventKind::Foreground:
        if (app) app->enterForeground();
        break;
    // Check and End do not get here, since beforeFrame stops at them.
    default:
        break;
    }
}

void ReplayPlayer::afterFrame(uint64_t frame)
{
    for (const ReplayEvent* e = current(); e && e->frame <= frame && isCheckpoint(*e); e = current()) {
        ++next_;
        if (e->kind == ReplayEventKind::End) {
            ended_ = true;
            return;
        }
        const std::string differs
            = difference(e->fields, gameStateFields(sk::Director::shared().getRunningScene()));
        if (!differs.empty()) {
            divergedAt_ = frame;
            divergence_ = differs;
            return;
        }
    }
}

std::string ReplayPlayer::difference(const StateFields& recorded, const StateFields& now)
{
    // A missing field reads as "(none)", so a field present on one side only counts as a
    // difference: recorded coins 2 with no coins now gives "coins (none) (recorded 2)".
    const auto valueIn = [](const StateFields& fields, const std::string& name) -> std::string {
        for (const auto& [key, value] : fields) {
            if (key == name) return value;
        }
        return "(none)";
    };
    for (const auto& [name, value] : recorded) {
        const std::string seen = valueIn(now, name);
        if (seen != value) return name + " " + seen + " (recorded " + value + ")";
    }
    // The first pass walks the recorded names only, so fields that are new in the current state
    // need this second one.
    for (const auto& [name, value] : now) {
        if (valueIn(recorded, name) == "(none)") return name + " " + value + " (recorded (none))";
    }
    return "";
}

int ReplayPlayer::finish(uint64_t framesRun)
{
    // Stopping before the End event was reached is a divergence too. If 412 frames ran and the
    // last event is at 600, the message names frame 412 and says that the recording runs to 600.
    if (divergence_.empty() && !ended_) {
        const uint64_t end = replay_.events.empty() ? 0 : replay_.events.back().frame;
        divergedAt_ = framesRun;
        divergence_ = "the game ended (recorded: it runs to frame " + std::to_string(end) + ")";
    }
    if (divergence_.empty()) return 0;
    std::fprintf(stderr, "replay diverged at frame %llu: %s\n", static_cast<unsigned long long>(divergedAt_),
        divergence_.c_str());
    return kDivergedStatus;
}

} // namespace desktop
