#pragma once
// The desktop's device identifier: generated once and kept in the writable directory, so every
// save key prefixed with it finds the same progress on the next run.

#include <string>

// The id stored in `dataDir`, creating and storing a new one when none is there. When the file
// cannot be written the new id is still returned (it then lasts only for this run).
std::string loadOrCreateDesktopDeviceId(const std::string& dataDir);
