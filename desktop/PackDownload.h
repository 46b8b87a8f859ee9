#pragma once
// --download-pack: the level-pack download started at launch the way the first map's offer
// starts it (the shared download manager, the content URL setting), awaited a few seconds at
// the end of the run, and its state for the run report.

#include "desktop/RunReport.h"

#include <chrono>

namespace desktop {

// After the launch step: starts the download.
void startPackDownload();
// Delivers the download's reports until it ends or `grace` has passed.
void awaitPackDownload(std::chrono::milliseconds grace);
// Fills the report's pack fields.
void reportPack(RunReport& run);

} // namespace desktop
