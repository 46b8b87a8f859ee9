// Log lines on a phone: the system log (logcat), under the line's tag, all at one priority
// since the game's lines have no levels.
#include "engine/base/LogOutput.h"

#include <android/log.h>

namespace sk {

void writeLogLine(const char* tag, const char* line)
{
    __android_log_write(ANDROID_LOG_INFO, tag, line);
}

} // namespace sk
