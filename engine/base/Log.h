#pragma once
// Fixed-text log lines: printf-style, no levels, no log file.
// Desktop writes "tag: line" to stderr; tests install a sink to capture lines.

#include <functional>
#include <string>
#include <string_view>

namespace sk {

using LogSink = std::function<void(std::string_view tag, std::string_view line)>;

// printf-style line with the default tag.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style line with an explicit tag.
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace sk
