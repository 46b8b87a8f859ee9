#pragma once
// The SDL_mixer backend: MP3/OGG/WAV music and effects on the default device.
// open() returns null when no device opens, so the host can fall back to the
// silent backend and the game plays on without sound.

#include "engine/audio/AudioEngine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace sk {

class SdlMixerAudioEngine final : public AudioEngine {
public:
    static std::unique_ptr<SdlMixerAudioEngine> open();
    ~SdlMixerAudioEngine() override;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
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

private:
    SdlMixerAudioEngine() = default;

    // Loaded once per resource name; null (after one log line) when it cannot load.
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);

    std::map<std::string, std::vector<uint8_t>> musicBytes_; // what each track streams from
    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace sk
