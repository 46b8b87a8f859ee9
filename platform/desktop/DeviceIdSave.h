#pragma once
// What the save tells about device ids, for repairing the desktop's id file. Declared
// here and provided by the save's owner (persistence/DeviceIdSave.cpp), so the include
// still points down.

#include <string>

namespace DeviceIdSave {

// Whether the save holds progress kept under `deviceID`. Every profile key is the id
// followed by a suffix, stored as the MD5 of that, so a candidate id is checked against
// the stored keys without any of them being readable.
bool holdsProfileOf(const std::string& deviceID);
// The id the save keeps a copy of; "" when none.
std::string recordedId();
// Keeps a copy of `deviceID` in the save (flushed at once).
void record(const std::string& deviceID);

} // namespace DeviceIdSave
