/*
 * Holds the one sound that this component started, so that a new `Play`, hiding or destruction can
 * end it.
 */
#include "platform/audio/AudioSource.h"

void AudioSource::Play() {
    Stop();
    // A copy, so that changing `clip` meanwhile leaves the playing sound's level alone.
    playing = clip;
    if (playing) playback = Service<AudioManager>().PlayClip(playing, volume);
}

void AudioSource::Stop() {
    if (playing) Service<SoundOutput>().Stop(playback.id);
    playing = nullptr;
    // An end of 0 makes `IsPlaying` false at once.
    playback = {};
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Service<SoundOutput>().SetVolume(playback.id, volume);
}

float AudioSource::Level() const {
    return IsPlaying() && playing->level ? playing->level(Loop().UnscaledNow() - playback.start) : 0;
}

void AudioSource::OnRunningChanged(bool running) {
    if (!running) Stop();
}
