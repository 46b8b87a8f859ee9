#pragma once
// What a recorded run starts from, besides its inputs: the content the game reads
// and the save file in the data directory.

#include <optional>
#include <string>

namespace desktop {

// md5 over every file (path and contents) of the assets the game reads (the assets/
// folder, or the APK-shaped archive `assetsArchive` when not empty: the same files hash
// the same either way) and of the level pack installed in `dataDir`, if any.
std::string contentHash(const std::string& dataDir, const std::string& assetsArchive);

// The save store's file in `dataDir`.
std::string saveFilePath(const std::string& dataDir);
// Its bytes, or none when there is no save yet.
std::optional<std::string> readSave(const std::string& dataDir);
// Puts `save` in place (or removes the save when there is none); false when it cannot.
bool writeSave(const std::string& dataDir, const std::optional<std::string>& save);

} // namespace desktop
