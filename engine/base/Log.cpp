/*
 * Formats a printf-style line into a string, then hands it to the installed sink or, with none, to
 * the platform's writer.
 */
#include "engine/base/Log.h"

#include "engine/base/LogOutput.h"

#include <cstdarg>
#include <mutex>
#include <utility>

namespace sk {
namespace {

constexpr const char* kDefaultTag = "skylark2";

// The download worker may log too, so the sink is guarded.
std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

void emit(const char* tag, const char* format, va_list args)
{
    // Measuring uses up a va_list, so that pass gets a copy and args stays fresh for the second
    // one.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) return;
    std::string line(static_cast<size_t>(needed), '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, args);

    // Held while the sink runs, so a sink must not call log() or setLogSink(): the mutex is not
    // recursive.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(tag, line);
    } else {
        writeLogLine(tag, line.c_str());
    }
}

} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    emit(kDefaultTag, format, args);
    va_end(args);
}

void logTagged(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    emit(tag, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink sink)
{
    std::lock_guard lock(sinkMutex());
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace sk
