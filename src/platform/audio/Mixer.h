#pragma once

#include <future>
#include <mutex>
#include <span>

#include "platform/audio/PackedSamples.h"
#include "platform/audio/SoundOutput.h"

/// Samples that another thread may still be rendering.
using FutureSamples = std::shared_future<PackedSamples>;

/// Sums the playing sounds for a device. Every stop and change of volume is a short fade, so that nothing clicks, and
/// a loud sum is rounded off instead of clipping. The game's thread and the device's may call it at once.
class Mixer {
public:
    /// The sound starts as soon as its samples are there.
    void Play(SoundId id, FutureSamples samples, float volume, bool loop);
    void SetVolume(SoundId id, float volume);
    /// The id is free for another sound at once.
    void Stop(SoundId id);
    /// Also while it waits for its samples.
    bool IsPlaying(SoundId id) const;
    void SetMasterVolume(float volume);

    /// The next stretch of output, left and right in turn.
    void Fill(std::span<float> output);

private:
    struct Channel {
        SoundId id;
        FutureSamples samples;
        float volume;
        bool loop;
        float gain = 0;
        /// In frames.
        std::size_t position = 0;
        bool stopped = false;
        bool finished = false;
        /// The stretch that holds the position, unpacked, so that the device's thread never allocates.
        std::vector<std::int16_t> unpacked = std::vector<std::int16_t>(2 * PackedSamples::stretchFrames);
        std::size_t unpackedStretch = SIZE_MAX;
    };

    void Add(Channel& channel, std::span<float> output) const;

    mutable std::mutex mutex;
    std::vector<Channel> channels;
    float masterVolume = 1;
};
