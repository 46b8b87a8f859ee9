#pragma once
// Fixed-text log lines: printf-style, no levels, no log file.
// Lines go to the system's log (stderr on the desktop, the Android log on a
// phone); tests install a sink to capture lines.

#include <functional>
#include <string>
#include <string_view>

namespace sk {

using LogSink = std::function<void(std::string_view tag, std::string_view line)>;

// printf-style line with the default tag.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style line with an explicit tag.
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces where lines go; an empty sink restores the system's log. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace sk
