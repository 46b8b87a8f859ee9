/*
 * Stands in for a real backend by turning calls into entries in events_ and tracking the music
 * with two flags. At most one of musicPlaying_ and musicPaused_ is set at a time; both are clear
 * when there is no track. No path is looked up or loaded, so any name is accepted.
 */
#include "engine/audio/SilentAudioEngine.h"

#include <algorithm>

namespace sk {

void SilentAudioEngine::record(AudioEvent::Kind kind, const std::string& path, bool loop)
{
    events_.push_back({ kind, path, loop });
}

void SilentAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    record(AudioEvent::Kind::PreloadMusic, path);
}

void SilentAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    record(AudioEvent::Kind::PlayMusic, path, loop);
    currentMusic_ = path;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void SilentAudioEngine::pauseBackgroundMusic()
{
    record(AudioEvent::Kind::PauseMusic);
    // Only playing music becomes paused; a second pause keeps the flag set, and a pause with no
    // track leaves it clear.
    musicPaused_ = musicPaused_ || musicPlaying_;
    musicPlaying_ = false;
}

void SilentAudioEngine::resumeBackgroundMusic()
{
    record(AudioEvent::Kind::ResumeMusic);
    // Resuming takes effect only after a pause, so it cannot start music that was stopped or never
    // played.
    musicPlaying_ = musicPlaying_ || musicPaused_;
    musicPaused_ = false;
}

void SilentAudioEngine::stopBackgroundMusic()
{
    record(AudioEvent::Kind::StopMusic);
    currentMusic_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
}

void SilentAudioEngine::setBackgroundMusicVolume(float volume)
{
    // Volume changes are kept for the getter but add no event.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioEngine::preloadEffect(const std::string& path)
{
    record(AudioEvent::Kind::PreloadEffect, path);
}

unsigned SilentAudioEngine::playEffect(const std::string& path, bool loop)
{
    record(AudioEvent::Kind::PlayEffect, path, loop);
    // Counting up before returning makes the first id 1, and each play gets a new one.
    return ++lastEffectId_;
}

void SilentAudioEngine::stopEffect(unsigned id)
{
    // Built directly because record() has no parameter for an id.
    events_.push_back({ AudioEvent::Kind::StopEffect, "", false, id });
}

void SilentAudioEngine::pauseEffect(unsigned id)
{
    events_.push_back({ AudioEvent::Kind::PauseEffect, "", false, id });
}

void SilentAudioEngine::resumeEffect(unsigned id)
{
    events_.push_back({ AudioEvent::Kind::ResumeEffect, "", false, id });
}

void SilentAudioEngine::stopAllEffects()
{
    record(AudioEvent::Kind::StopAllEffects);
}

void SilentAudioEngine::unloadEffect(const std::string& path)
{
    record(AudioEvent::Kind::UnloadEffect, path);
}

void SilentAudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace sk
