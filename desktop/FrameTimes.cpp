/*
 * Writes the collected times at the end of a run, and reports success when no file was asked for.
 */
#include "desktop/FrameTimes.h"

#include <cstdio>
#include <fstream>

namespace desktop {

namespace {
constexpr size_t kExpectedFrames = 1 << 16; // a long level, so recording does not reallocate
}

FrameTimes::FrameTimes(std::string file)
    : file_(std::move(file))
{
    if (!file_.empty()) micros_.reserve(kExpectedFrames);
}

bool FrameTimes::write() const
{
    if (file_.empty()) return true;
    std::ofstream out(file_);
    for (float micros : micros_)
        out << micros << '\n';
    // Buffered output may fail only on its way to the file, so flush before testing the stream.
    out.flush();
    if (out) return true;
    std::fprintf(stderr, "skylark2: cannot write the frame times %s\n", file_.c_str());
    return false;
}

} // namespace desktop
