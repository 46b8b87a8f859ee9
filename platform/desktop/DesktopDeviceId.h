#pragma once
// The desktop's device identifier: generated once and kept in the writable directory, so every
// save key prefixed with it finds the same progress on the next run.
//
// The file is replaced atomically and synced. The save (the shared store, in the same
// directory) keeps a copy of the id, and its profile keys, hashed with the id, tell
// whether an id owns the saved progress. A damaged file is repaired from them: the
// recorded copy, or an id still readable in the damaged text, whichever owns the progress.
// Only when none does is a new id made; the damaged file is then kept as
// "desktop_device_id.bad" (".bad.1", ...) and a log line says so.

#include <string>

// The id stored in `dataDir`, creating and storing a new one when none is there. When the file
// cannot be written the new id is still returned (it then lasts only for this run).
std::string loadOrCreateDesktopDeviceId(const std::string& dataDir);
