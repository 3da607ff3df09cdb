/*
 * Keeps a list of channels that the game's thread changes and the device's thread reads, under one
 * mutex. `Stop` and the volume setters only set what a channel should come to; `Fill` walks each
 * channel's gain there frame by frame, adds the channels up and rounds off the sum. A channel that
 * is done is only marked, and leaves the list at the next `Play`.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

/// From full volume to silence in 30 ms.
constexpr float fadeStep = 1 / (0.03f * sampleRate);

// Leaves samples up to 0.7 as they are and bends the rest towards 0.99. A sum of 1 is 0.3 over,
// and comes out at about 0.925.
float Limited(float sample) {
    constexpr float knee = 0.7f;
    constexpr float headroom = 0.29f;
    const float over = std::abs(sample) - knee;
    return over <= 0 ? sample : std::copysign(knee + headroom * std::tanh(over / headroom), sample);
}

}  // namespace

void Mixer::Play(SoundId id, FutureSamples samples, float volume, bool loop) {
    const std::lock_guard lock(mutex);
    // Finished sounds are dropped here so that the device's thread never frees memory.
    std::erase_if(channels, [](const Channel& channel) { return channel.finished; });
    channels.push_back({id, std::move(samples), volume, loop});
}

void Mixer::SetVolume(SoundId id, float volume) {
    const std::lock_guard lock(mutex);
    for (Channel& channel : channels) {
        if (channel.id == id) channel.volume = volume;
    }
}

void Mixer::Stop(SoundId id) {
    const std::lock_guard lock(mutex);
    for (Channel& channel : channels) {
        if (channel.id != id) continue;
        channel.stopped = true;
        // Nothing has been heard yet, so there is nothing to fade, and no need to wait for the
        // samples.
        if (channel.position == 0) channel.finished = true;
    }
}

bool Mixer::IsPlaying(SoundId id) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(
        channels, [id](const Channel& channel) { return channel.id == id && !channel.stopped && !channel.finished; });
}

void Mixer::SetMasterVolume(float volume) {
    const std::lock_guard lock(mutex);
    masterVolume = volume;
}

void Mixer::Fill(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    const std::lock_guard lock(mutex);
    for (Channel& channel : channels) {
        // Asks without waiting, since a device's thread must not stand still for a render. The
        // sound keeps its position at 0 until then.
        if (channel.finished || channel.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        Add(channel, output);
    }
    for (float& sample : output) sample = Limited(sample);
}

void Mixer::Add(Channel& channel, std::span<float> output) const {
    const PackedSamples& samples = channel.samples.get();
    const std::size_t frames = samples.Frames();
    const float target = channel.stopped ? 0 : channel.volume * masterVolume;
    // A loop starts in the middle of a wave, so it alone fades in.
    if (channel.position == 0 && !channel.loop) channel.gain = target;
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        // Comes before the test for the end, so that only an empty loop breaks off there.
        if (channel.loop && channel.position == frames) channel.position = 0;
        if (channel.position == frames) break;
        // Unpacks only on entering another stretch. The starting value matches no stretch, so the
        // first frame always unpacks.
        if (const std::size_t stretch = channel.position / PackedSamples::stretchFrames;
            stretch != channel.unpackedStretch) {
            samples.Unpack(stretch, PackedSamples::Stretch(channel.unpacked));
            channel.unpackedStretch = stretch;
        }
        const std::size_t at = 2 * (channel.position++ % PackedSamples::stretchFrames);
        // Moves by at most one step a frame: 30 ms is 1323 frames, so going from 1 to 0 takes
        // about that many.
        channel.gain = std::clamp(target, channel.gain - fadeStep, channel.gain + fadeStep);
        output[i] += channel.unpacked[at] * channel.gain / 32768;
        output[i + 1] += channel.unpacked[at + 1] * channel.gain / 32768;
    }
    // A stopped sound stays until its gain has reached 0; cutting it off sooner would click.
    channel.finished = (channel.stopped && channel.gain == 0) || (!channel.loop && channel.position == frames);
}
