#pragma once
// Where a log line goes when no sink is installed: the build picks one output for the
// platform (stderr on the desktop, the system log on Android).

namespace sk {

void writeLogLine(const char* tag, const char* line);

} // namespace sk
