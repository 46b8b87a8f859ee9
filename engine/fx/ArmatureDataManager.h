#pragma once
// The armature data loaded from files, by armature name. Armature nodes share the
// data they were built from, so dropping it never breaks a living armature.
//
// A file is ".xml" or ".ExportJson" (docs/format-armature.md); the sprite sheets
// holding its display frames are loaded into the sprite-frame cache with it.

#include "engine/fx/ArmatureData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sk {

class ArmatureDataManager {
public:
    static ArmatureDataManager& shared();
    // Drops every loaded file.
    static void purge();

    // A data file whose frames come from the sheet `plistPath`. `imagePath` names the
    // sheet's picture for the reader of the call; the picture used is the one the
    // plist names (the same file in our content).
    bool addArmatureFileInfo(
        const std::string& imagePath, const std::string& plistPath, const std::string& configFilePath);
    // A data file that lists its own sheets. Either form returns false (one log line,
    // nothing added) when the file or a sheet is missing or breaks the format; a
    // file already loaded is not read again.
    bool addArmatureFileInfo(const std::string& configFilePath);
    void removeArmatureFileInfo(const std::string& configFilePath);

    // Null when no loaded file has an armature of that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

private:
    bool load(const std::string& configFilePath, std::vector<std::string> sheets);

    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    std::unordered_map<std::string, std::vector<std::string>> files_; // file -> armature names
};

} // namespace sk
