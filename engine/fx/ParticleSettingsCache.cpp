/*
 * Hands out parsed particle settings, reading a plist only when its key is not yet stored.
 * Failures are not stored, so a later call reads the file again.
 */
#include "engine/fx/ParticleSettingsCache.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"

namespace sk {

namespace {

std::string folderOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    // The slash is kept: "fx/fire.plist" gives "fx/".
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

} // namespace

ParticleSettingsCache& ParticleSettingsCache::shared()
{
    static ParticleSettingsCache cache;
    return cache;
}

const ParticleSettings* ParticleSettingsCache::settingsFor(const std::string& plistFile)
{
    // The texture is named relative to the plist as it was asked for.
    const std::string folder = folderOf(plistFile);
    // The folder is part of the key because it is baked into the stored texture name.
    const std::string key = FileUtils::shared().fullPathForFilename(plistFile) + '\n' + folder;
    if (const auto found = settings_.find(key); found != settings_.end()) return &found->second;
    const Value plist = readPlistFile(plistFile);
    if (plist.isNull()) return nullptr; // the reader has logged why
    std::optional<ParticleSettings> settings = readParticleSettings(plist, folder, plistFile);
    if (!settings) return nullptr;
    // Map elements stay put when the table grows, so returned pointers hold until purge.
    return &settings_.emplace(key, std::move(*settings)).first->second;
}

} // namespace sk
