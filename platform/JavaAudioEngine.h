#pragma once
// Music and effects played by the phone: every call goes to a static method of the engine's
// Java sound class "org/skengine/lib/SkSound" through JavaCall, so a missing method is skipped
// with one log line. Files are sent as the full paths FileUtils resolves: a file inside the
// APK's assets is "/android_asset/<name>" on the phone, a downloaded file a real path. The
// volumes are kept here as well, so they read back without a call.

#include "engine/audio/AudioEngine.h"

class JavaAudioEngine final : public sk::AudioEngine {
public:
    static constexpr const char* kSoundClass = "org/skengine/lib/SkSound";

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
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};
