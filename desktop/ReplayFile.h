#pragma once
// The replay file (docs/replays.md): a text header (format, build, content hash,
// start time, device id, frame size, the save at start) and one line per input
// event or state checkpoint, each tagged with the host frame it belongs to.

#include "engine/base/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "game/run/StateChecksum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

constexpr int kReplayFormat = 1;

struct ReplayHeader {
    int format = kReplayFormat;
    std::string build;
    std::string content; // hash of the assets and the installed level pack
    int64_t time = 0; // the game clock at the first frame (seconds since the epoch)
    std::string deviceId;
    sk::Size frameSize { 640, 960 };
    std::string saveHash; // md5 of the save file at start, "none" without one
    std::optional<std::string> save; // its bytes
    std::vector<std::string> launch; // the launch flags of the recorded command line
};

enum class ReplayEventKind { Touch, Back, Text, Erase, Background, Foreground, Check, End };

struct ReplayEvent {
    uint64_t frame = 0; // delivered in (or, for text and the app's lifecycle, just before) this frame
    ReplayEventKind kind = ReplayEventKind::Touch;
    sk::TouchPhase phase = sk::TouchPhase::Began;
    int id = 0;
    sk::Vec2 point; // design points
    std::string text; // typed text (UTF-8, escaped in the file)
    StateFields fields; // a checkpoint's state
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayEvent> events; // in frame order; the last is End
};

std::string replayText(const Replay& replay);
// The header and the events; an error text (with the line) when the file is
// unreadable, malformed or of another format version.
struct ReplayReadResult {
    std::optional<Replay> replay;
    std::string error;
};
ReplayReadResult parseReplay(const std::string& text);
ReplayReadResult readReplayFile(const std::string& path);

} // namespace desktop
