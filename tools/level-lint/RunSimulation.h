#pragma once
// Flies a level table frame by frame the way the level run does: the distance
// grows by 0.05 x role speed per frame, and each frame asks for the first unfired
// row at the integer part of the distance. No rush, no pause.

#include <map>
#include <vector>

struct SimulatedRow {
    int distance = 0;
    int roleSpeed = 0;
};

struct IntegerVisit {
    int frames = 0; // frames whose distance had this integer part
    int speed = 0; // the role speed of the frame that reached or passed it
};

struct RunResult {
    std::vector<bool> fired; // per row: the run requested it (rows at 9 or less included)
    bool ends = false; // the end distance was reached
    int stopRow = -1; // the row whose role speed 0 stopped the run, or -1
    long frames = 0;
    // Per distance of a row: how the run met it (speed 0: never reached or passed).
    std::map<int, IntegerVisit> visits;
};

// Frames beyond which a run is taken as never ending (one hour of play).
inline constexpr long SIMULATION_FRAME_LIMIT = 60L * 60 * 60;
inline constexpr double FRAMES_PER_SECOND = 60.0;
// Distance past the last row at which a level is passed.
inline constexpr int LEVEL_END_MARGIN = 60;
// Rows at this distance or less never fire.
inline constexpr int LAST_IGNORED_DISTANCE = 9;

RunResult simulateRun(const std::vector<SimulatedRow>& rows);
