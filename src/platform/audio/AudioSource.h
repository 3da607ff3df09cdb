#pragma once

#include "platform/audio/AudioManager.h"
#include "platform/scene/Component.h"

/// Plays one clip at a time, and falls silent when its object is hidden or destroyed.
class AudioSource : public Component {
public:
    /// What the next `Play` plays; with none it only stops the source.
    SharedClip clip;

    void Play();
    void Stop();
    bool IsPlaying() const { return playback.IsPlaying(); }

    float Volume() const { return volume; }
    void SetVolume(float value);

    /// How loud the playing clip is just now, from 0 to 1, before any volume: a muted avatar still moves its lips.
    float Level() const;

private:
    void OnRunningChanged(bool running) override;
    void OnDestroy() override { Stop(); }

    SharedClip playing;
    AudioManager::Playback playback;
    float volume = 1;
};
