#pragma once
// Particle settings by plist file: each file is read and parsed once however
// many effects show it. Keyed by the resolved path, so a changed search path
// (a downloaded pack) reads its own file.

#include "engine/fx/ParticleSettings.h"

#include <string>
#include <unordered_map>

namespace sk {

class ParticleSettingsCache {
public:
    static ParticleSettingsCache& shared();
    // Forgets every file read.
    static void purge() { shared().settings_.clear(); }

    // The settings of `plistFile` (through the search path); null, with the
    // reader's log line, when the file is missing, malformed or no emitter
    // (tried again next time).
    const ParticleSettings* settingsFor(const std::string& plistFile);

private:
    std::unordered_map<std::string, ParticleSettings> settings_;
};

} // namespace sk
