// Particle files: the plist, the emitter settings read from it, and a second of emission.
#include "engine/io/Plist.h"
#include "engine/fx/ParticleSystem.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sk::Value plist = sk::parsePlist(fuzz::text(data, size));
    const std::optional<sk::ParticleSettings> settings = sk::readParticleSettings(plist, "", "fuzz");
    if (!settings) return 0;
    auto system = sk::ParticleSystem::create(*settings);
    for (int frame = 0; frame < 60 && system; ++frame)
        system->update(1.0f / 60);
    return 0;
}
