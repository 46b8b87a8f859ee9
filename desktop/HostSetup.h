#pragma once
// What the host prepares before the game starts: the writable data directory,
// the resource root, the game clock, the desktop Java side and the server settings.

#include "app/LaunchOptions.h"
#include "desktop/CommandLine.h"
#include "engine/base/Clock.h"

#include <string>

namespace desktop {

// --data-dir, or the per-user data folder ($XDG_DATA_HOME/skylark2, else ~/.local/share/skylark2).
std::string dataDirectory(const CommandLine& options);

// Creates the data directory and points the file system at it and at the installed
// assets: the repository's assets/, or the entries below "assets/" of `assetsArchive`
// when one is given. False (one line on stderr) when the directory cannot be made or
// the archive cannot be opened.
bool prepareFiles(const std::string& dataDir, const std::string& assetsArchive);

// A fake clock at --time (it then moves one frame time per frame), or null for the system clock.
sk::FakeClock* installClock(const CommandLine& options);

// The desktop Java side (device id, data dir, screen size) and the server URL overrides.
void installPlatform(const CommandLine& options, const std::string& dataDir);

LaunchOptions launchOptions(const CommandLine& options);

} // namespace desktop
