#pragma once

#include <map>

#include "desktop/audio/RenderThread.h"

/// Gives the run the sound card and a voice. With no sound device it gives nothing, and the game runs silent.
void ProvideDesktopSound();

/// Plays clips on the sound card. Each is rendered once, in the background, and kept.
class DesktopSound : public SoundOutput {
public:
    DesktopSound();
    ~DesktopSound() override;

    bool IsOpen() const { return open; }
    Mixer& GetMixer() { return mixer; }

    void Prepare(const SharedClip& clip) override { SamplesOf(clip); }
    void Play(SoundId id, const SharedClip& clip, float volume, bool loop) override;
    void SetVolume(SoundId id, float volume) override { mixer.SetVolume(id, volume); }
    void Stop(SoundId id) override { mixer.Stop(id); }
    void SetMasterVolume(float volume) override { mixer.SetMasterVolume(volume); }

private:
    const FutureSamples& SamplesOf(const SharedClip& clip);

    Mixer mixer;
    std::map<SharedClip, FutureSamples> rendered;
    // Apart, so that a tap's sound never waits behind a piece of music.
    RenderThread shortClips;
    RenderThread longClips;
    bool open = false;
};
