#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr int sampleRate = 44100;

/// Stereo sound at `sampleRate`, left and right in turn.
using Samples = std::vector<std::int16_t>;

/// A sound that is not rendered until a device wants to play it. Its length and loudness are known without that, so
/// the game behaves the same with and without a device.
struct AudioClip {
    std::string name;
    double seconds = 0;
    /// May be called on any thread.
    std::function<Samples()> render = {};
    /// Roughly how loud the clip is at that second, from 0 to 1.
    std::function<float(double)> level = {};
};

using SharedClip = std::shared_ptr<const AudioClip>;
