/*
 * Keeps the one process-wide backend in a function-local static that is created on first use and
 * may be null.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioEngine.h"

namespace sk {
namespace {

std::unique_ptr<AudioEngine>& installed()
{
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

} // namespace

AudioEngine& AudioEngine::shared()
{
    if (!installed()) installed() = std::make_unique<SilentAudioEngine>();
    return *installed();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine)
{
    // The former backend is destroyed here, so references from earlier shared() calls become
    // invalid.
    installed() = engine ? std::move(engine) : std::make_unique<SilentAudioEngine>();
}

void AudioEngine::end()
{
    installed().reset();
}

} // namespace sk
