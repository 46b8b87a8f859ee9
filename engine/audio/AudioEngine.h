#pragma once
// Music and sound effects. The host picks the backend once at start-up with
// install(); until then (and in headless runs) the silent one serves.
// Paths are resource names, resolved by the backend through FileUtils.

#include <memory>
#include <string>

namespace sk {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The installed backend; a SilentAudioEngine when none was installed.
    static AudioEngine& shared();
    // Replaces the backend (null installs a silent one).
    static void install(std::unique_ptr<AudioEngine> engine);
    // Stops and releases the backend at exit; a later shared() starts a silent one.
    static void end();

    // Background music: one track at a time.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // Volumes are 0..1; values outside are clamped.
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Effects: many at once; playEffect returns an id above 0.
    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned playEffect(const std::string& path, bool loop = false) = 0;
    // One playing effect by the id playEffect gave; an id that ended or never was is ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    // Forgets a preloaded effect; the next play loads it again.
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

} // namespace sk
