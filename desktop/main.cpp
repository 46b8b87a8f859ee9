// The desktop host: the game in a window, or headless for checks and tools.
#include "desktop/CommandLine.h"
#include "desktop/HostRun.h"
#include "desktop/HostSession.h"
#include "desktop/HostSetup.h"

#include <cstdio>

// Exits with 2 for a bad command line and 1 when the files cannot be prepared; a nonzero status
// from the session is passed on as it is.
int main(int argc, char** argv)
{
    const desktop::ParseResult parsed = desktop::parseCommandLine({ argv + 1, argv + argc });
    if (!parsed.options) {
        std::fprintf(stderr, "skylark2: %s\n%s", parsed.error.c_str(), desktop::usageText());
        return 2;
    }
    desktop::CommandLine options = *parsed.options;
    if (options.help) {
        std::fputs(desktop::usageText(), stdout);
        return 0;
    }
    desktop::HostSession session;
    // Zero means go on. The data directory is prepared before the session starts with it, and the
    // clock and platform are installed before either run loop begins.
    if (const int status = session.prepare(options)) return status;
    const std::string dataDir = desktop::dataDirectory(options);
    if (!desktop::prepareFiles(dataDir, options.assetsArchive)) return 1;
    if (const int status = session.start(options, dataDir)) return status;
    sk::FakeClock* clock = desktop::installClock(options);
    desktop::installPlatform(options, dataDir);
    return options.headless ? desktop::runHeadless(options, clock, session)
                            : desktop::runWindow(options, clock, session);
}
