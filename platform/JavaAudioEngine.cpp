/*
 * Plays sound by calling static methods of one Java class through JavaCall. Methods taking a path
 * first resolve it with soundFile and make no Java call when the file is not found. Playback state
 * stays on the Java side; this code stores just the two volumes. Effects are addressed by the
 * positive id that playEffect returns, with 0 meaning no effect.
 */
#include "platform/JavaAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/JavaCall.h"

#include <algorithm>

namespace {

constexpr const char* kPathArgument = "(Ljava/lang/String;)V";

// The signature is a JNI descriptor and has to match the Java method exactly, return type
// included: "(I)V" takes an int and returns nothing. Methods without parameters leave the argument
// at its default.
std::optional<JavaValue> callSound(const char* method, const char* signature, const JavaValue& argument = {})
{
    return JavaCall::shared().callStatic({ JavaAudioEngine::kSoundClass, method, signature }, argument);
}

// The full path of a sound, or nullopt (one log line) when no source holds it.
std::optional<std::string> soundFile(const std::string& path, const char* what)
{
    std::string full = sk::FileUtils::shared().fullPathForFilename(path);
    if (full.empty()) {
        sk::log("audio: cannot load %s %s", what, path.c_str());
        return std::nullopt;
    }
    return full;
}

} // namespace

void JavaAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    if (auto file = soundFile(path, "music")) callSound("preloadMusic", kPathArgument, *file);
}

void JavaAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (auto file = soundFile(path, "music"))
        callSound(loop ? "playMusicLooping" : "playMusic", kPathArgument, *file);
}

void JavaAudioEngine::pauseBackgroundMusic()
{
    callSound("pauseMusic", "()V");
}

void JavaAudioEngine::resumeBackgroundMusic()
{
    callSound("resumeMusic", "()V");
}

void JavaAudioEngine::stopBackgroundMusic()
{
    callSound("stopMusic", "()V");
}

bool JavaAudioEngine::isBackgroundMusicPlaying() const
{
    return javaResultOr(callSound("isMusicPlaying", "()Z"), false);
}

void JavaAudioEngine::setBackgroundMusicVolume(float volume)
{
    // The clamped value is both kept and sent, so 1.5 is stored as 1.0 and Java receives the same
    // number.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    callSound("setMusicVolume", "(F)V", musicVolume_);
}

void JavaAudioEngine::preloadEffect(const std::string& path)
{
    if (auto file = soundFile(path, "effect")) callSound("preloadEffect", kPathArgument, *file);
}

// Returns 0 when the file is not found, when the call gives no result, or when Java answers with
// zero or a negative id. The check before the cast matters: -1 would otherwise become a huge
// unsigned id that stopEffect and the others pass on.
unsigned JavaAudioEngine::playEffect(const std::string& path, bool loop)
{
    const auto file = soundFile(path, "effect");
    if (!file) return 0;
    const int id = javaResultOr(
        callSound(loop ? "playEffectLooping" : "playEffect", "(Ljava/lang/String;)I", *file), 0);
    return id > 0 ? static_cast<unsigned>(id) : 0;
}

void JavaAudioEngine::stopEffect(unsigned id)
{
    // Ignoring 0 lets callers hand back the result of a failed playEffect without checking it.
    if (id > 0) callSound("stopEffect", "(I)V", static_cast<int>(id));
}

void JavaAudioEngine::pauseEffect(unsigned id)
{
    if (id > 0) callSound("pauseEffect", "(I)V", static_cast<int>(id));
}

void JavaAudioEngine::resumeEffect(unsigned id)
{
    if (id > 0) callSound("resumeEffect", "(I)V", static_cast<int>(id));
}

void JavaAudioEngine::stopAllEffects()
{
    callSound("stopAllEffects", "()V");
}

void JavaAudioEngine::unloadEffect(const std::string& path)
{
    // Resolves the path just as preloadEffect and playEffect do, so Java is given the same full
    // path for the same sound.
    if (auto file = soundFile(path, "effect")) callSound("unloadEffect", kPathArgument, *file);
}

void JavaAudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    callSound("setEffectsVolume", "(F)V", effectsVolume_);
}
