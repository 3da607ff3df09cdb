#include "desktop/audio/DesktopSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/audio/DesktopSpeech.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace {

/// 23 ms: a tap still sounds prompt, and a busy machine doesn't stutter.
constexpr int bufferFrames = 1024;
constexpr double longClipSeconds = 2;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Fill(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill standard error with complaints about it.
void QuietAlsa() {
    void* alsa = SDL_LoadObject("libasound.so.2");
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
}

}  // namespace

void ProvideDesktopSound() {
    const auto sound = std::make_shared<DesktopSound>();
    if (!sound->IsOpen()) return;
    Services::Current().Provide<SoundOutput>(sound);
    Services::Current().Provide<Speech>(
        std::make_shared<DesktopSpeech>(std::shared_ptr<Mixer>(sound, &sound->GetMixer())));
}

DesktopSound::DesktopSound() {
    QuietAlsa();
    // No change of format is allowed, so SDL converts for a device that wants another.
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0;
    if (!open) {
        Log::Warning("No sound device: {}", SDL_GetError());
        return;
    }
    // The library's own channels click when they are stopped, and the game restarts a sound at every tap.
    Mix_HookMusic(FillBuffer, &mixer);
}

DesktopSound::~DesktopSound() {
    if (open) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopSound::Play(SoundId id, const SharedClip& clip, float volume, bool loop) {
    mixer.Play(id, SamplesOf(clip), volume, loop);
}

const FutureSamples& DesktopSound::SamplesOf(const SharedClip& clip) {
    FutureSamples& samples = rendered[clip];
    if (!samples.valid()) samples = (clip->seconds > longClipSeconds ? longClips : shortClips).Render(clip->render);
    return samples;
}
