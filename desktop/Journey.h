#pragma once
// A journey file (docs/replays.md): one step per line, '#' starts a comment.
//   tap NAME | tap X Y | drag X1 Y1 X2 Y2 FRAMES | back | wait FRAMES
//   wait-for NAME [FRAMES] | wait-gone NAME [FRAMES] | wait-screen CLASS [FRAMES]
//   wait-exit [FRAMES] | autoplay
//   expect KEY VALUE (coins, available-level, stars LEVEL, role-level, pet-level N,
//                     pack-installed true|false, sound on|off)
//   type TEXT (typed into the text field that has the keyboard)

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace desktop {

enum class JourneyOp {
    Tap,
    TapAt,
    Drag,
    Back,
    Wait,
    WaitFor,
    WaitGone,
    WaitScreen,
    WaitExit,
    Autoplay,
    Expect,
    Type
};

struct JourneyStep {
    static constexpr int kDefaultWait = 600; // frames, for the wait- steps

    int line = 0;
    std::string text; // the step as written, for messages
    JourneyOp op = JourneyOp::Wait;
    std::string name; // tap, wait-for, wait-screen: the name or class; expect: the key; type: the text
    sk::Vec2 from; // tap X Y, drag
    sk::Vec2 to; // drag
    int frames = 0; // wait, drag, wait-for, wait-screen
    std::vector<int> keyArgs; // expect stars LEVEL, pet-level N
    std::string expected; // expect
};

struct JourneyParseResult {
    std::vector<JourneyStep> steps;
    std::string error; // "LINE: why" for the first bad line
};

JourneyParseResult parseJourney(const std::string& text);

} // namespace desktop
