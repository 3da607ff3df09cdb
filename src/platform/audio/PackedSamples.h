#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

/// Stereo samples kept without loss in about half their plain size, for music and effects that stay rendered
/// for the whole run. Each stretch of frames stores the middle and the difference of its two sides, each as how far
/// a sample misses a line through the two before it, in as few bits as those misses need. A stretch unpacks alone,
/// so a loop can start again from its beginning.
class PackedSamples {
public:
    static constexpr std::size_t stretchFrames = 4096;
    using Stretch = std::span<std::int16_t, 2 * stretchFrames>;

    PackedSamples() = default;
    explicit PackedSamples(const Samples& samples);

    std::size_t Frames() const { return frames; }
    std::size_t Stretches() const { return starts.size(); }
    /// Fills the stretch's frames into `into`, left and right in turn, and tells how many there are.
    std::size_t Unpack(std::size_t stretch, Stretch into) const;
    std::size_t Bytes() const { return sizeof(std::uint64_t) * (words.size() + starts.size()); }

private:
    std::size_t frames = 0;
    std::vector<std::uint64_t> words;
    /// Where each stretch begins, in bits.
    std::vector<std::uint64_t> starts;
};
