/*
 * Plays music and effects through SDL_mixer, whose state is global to the process. open() brings
 * up the device and mixer, and the destructor takes them down again in reverse. Sounds are loaded
 * on first use or by a preload call, then cached by path, and the cache owns them until they are
 * unloaded or the engine goes. Volumes are kept as 0..1 and turned into mixer steps whenever they
 * are applied.
 */
#include "engine/audio/SdlMixerAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

constexpr int kMixChannels = 16;

int toMixVolume(float volume)
{
    // Clamps first, then scales to SDL_mixer's whole steps, where MIX_MAX_VOLUME is 128: 0.5
    // becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlMixerAudioEngine> SdlMixerAudioEngine::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s), sound is off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the mixer (%s), sound is off", Mix_GetError());
        // A failed open undoes the steps that had succeeded, since no engine object exists whose
        // destructor could do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixChannels);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlMixerAudioEngine>(new SdlMixerAudioEngine());
}

SdlMixerAudioEngine::~SdlMixerAudioEngine()
{
    // Playback stops before anything is freed, and the tracks and chunks are freed while the mixer
    // is still open. The bytes the tracks stream from are a member, so they outlive this body.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : music_)
        Mix_FreeMusic(m);
    for (auto& [path, c] : effects_)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

_Mix_Music* SdlMixerAudioEngine::music(const std::string& path)
{
    if (auto it = music_.find(path); it != music_.end()) return it->second;
    // Music streams from its bytes while it plays: they stay with the loaded track.
    std::vector<uint8_t> bytes = FileUtils::shared().getDataFromFile(path).value_or(std::vector<uint8_t> {});
    SDL_RWops* stream
        = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over to SDL_mixer, which closes it even when loading fails.
    Mix_Music* loaded = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    if (!loaded) {
        log("audio: cannot load music %s", path.c_str());
        return nullptr;
    }
    // Moving the vector hands over its buffer without copying it, so the address the stream was
    // given stays valid. A copy would leave the track reading freed memory once this function
    // returns.
    musicBytes_.emplace(path, std::move(bytes));
    music_.emplace(path, loaded);
    return loaded;
}

Mix_Chunk* SdlMixerAudioEngine::effect(const std::string& path)
{
    if (auto it = effects_.find(path); it != effects_.end()) return it->second;
    // Unlike music, an effect is decoded in full while loading, so its file bytes may go when this
    // function ends.
    const auto bytes = FileUtils::shared().getDataFromFile(path);
    SDL_RWops* stream = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    Mix_Chunk* loaded = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!loaded) {
        log("audio: cannot load effect %s", path.c_str());
        return nullptr;
    }
    effects_.emplace(path, loaded);
    return loaded;
}

void SdlMixerAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    music(path);
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (Mix_Music* m = music(path)) {
        Mix_VolumeMusic(toMixVolume(musicVolume_));
        // For music the count is the number of plays: -1 repeats without end and 1 plays once.
        Mix_PlayMusic(m, loop ? -1 : 1);
    }
}

void SdlMixerAudioEngine::pauseBackgroundMusic()
{
    Mix_PauseMusic();
}

void SdlMixerAudioEngine::resumeBackgroundMusic()
{
    Mix_ResumeMusic();
}

void SdlMixerAudioEngine::stopBackgroundMusic()
{
    Mix_HaltMusic();
}

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const
{
    // SDL_mixer still counts paused music as playing, so the pause has to be checked separately.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(toMixVolume(musicVolume_));
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path)
{
    effect(path);
}

unsigned SdlMixerAudioEngine::playEffect(const std::string& path, bool loop)
{
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return 0;
    // The first -1 picks any free channel. Here the count is of extra repeats, so 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0; // every channel busy: the effect is dropped
    // Volume belongs to the channel, not the chunk, so it is set for whichever channel was picked.
    Mix_Volume(channel, toMixVolume(effectsVolume_));
    return static_cast<unsigned>(channel) + 1;
}

// Effect ids are mixer channels plus one; 0 is no effect.
void SdlMixerAudioEngine::stopEffect(unsigned id)
{
    // Without the test, id 0 would become channel -1, which SDL_mixer takes to mean every channel.
    if (id > 0) Mix_HaltChannel(static_cast<int>(id) - 1);
}

void SdlMixerAudioEngine::pauseEffect(unsigned id)
{
    if (id > 0) Mix_Pause(static_cast<int>(id) - 1);
}

void SdlMixerAudioEngine::resumeEffect(unsigned id)
{
    if (id > 0) Mix_Resume(static_cast<int>(id) - 1);
}

void SdlMixerAudioEngine::stopAllEffects()
{
    Mix_HaltChannel(-1);
}

void SdlMixerAudioEngine::unloadEffect(const std::string& path)
{
    const auto it = effects_.find(path);
    if (it == effects_.end()) return;
    // A chunk still playing on some channel must stop before it is freed.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        // Mix_GetChunk also reports the last chunk of a channel that has finished, hence the added
        // Mix_Playing test.
        if (Mix_GetChunk(channel) == it->second && Mix_Playing(channel)) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(it->second);
    effects_.erase(it);
}

void SdlMixerAudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Channel -1 applies the volume to all channels, so effects already playing change too.
    Mix_Volume(-1, toMixVolume(effectsVolume_));
}

} // namespace sk
