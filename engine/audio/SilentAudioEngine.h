#pragma once
// The backend without a device: it plays nothing, keeps the state a real one
// would report, and records every call so tests can read what was asked for.
// Music started once stays "playing" until paused or stopped.

#include "engine/audio/AudioEngine.h"

#include <vector>

namespace sk {

struct AudioEvent {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        StopAllEffects,
        UnloadEffect,
    };
    Kind kind;
    std::string path = {}; // empty for calls without one
    bool loop = false;
    unsigned id = 0; // the effect a stop, pause or resume names

    bool operator==(const AudioEvent&) const = default;
};

class SilentAudioEngine final : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    // Every call so far, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // The track last started, "" once stopped.
    const std::string& currentMusic() const { return currentMusic_; }

private:
    void record(AudioEvent::Kind kind, const std::string& path = "", bool loop = false);

    std::vector<AudioEvent> events_;
    std::string currentMusic_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned lastEffectId_ = 0;
};

} // namespace sk
