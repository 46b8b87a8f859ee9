#pragma once
// The logic time of every headless frame, kept in memory while the run lasts
// and written at its end, one frame a line in microseconds (for
// tools/level-frames.sh).

#include <chrono>
#include <string>
#include <vector>

namespace desktop {

class FrameTimes {
public:
    // Records nothing when `file` is empty.
    explicit FrameTimes(std::string file);

    // Runs `frame` and, when recording, notes how long it took.
    template <class Frame> void time(Frame&& frame)
    {
        if (file_.empty()) {
            frame();
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        micros_.push_back(std::chrono::duration<float, std::micro>(end - start).count());
    }
    // False when the file could not be written.
    bool write() const;

private:
    std::string file_;
    std::vector<float> micros_;
};

} // namespace desktop
