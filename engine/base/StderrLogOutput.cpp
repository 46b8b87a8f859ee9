#include "engine/base/LogOutput.h"

#include <cstdio>

namespace sk {

// "tag: line", one line each.
void writeLogLine(const char* tag, const char* line)
{
    std::fprintf(stderr, "%s: %s\n", tag, line);
}

} // namespace sk
