#pragma once

#include "platform/audio/AudioClip.h"

/// Tells one playing of a clip from the others.
using SoundId = std::uint64_t;

/// The sound device. It only makes noise: what counts as playing is decided by `AudioManager`. No call may hold up a
/// frame. This base is the device of a run whose host provides none, and is silent.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// A hint that the clip will be wanted.
    virtual void Prepare(const SharedClip& /*clip*/) {}
    virtual void Play(SoundId /*id*/, const SharedClip& /*clip*/, float /*volume*/, bool /*loop*/) {}
    /// This and `Stop` bear an id whose sound has ended.
    virtual void SetVolume(SoundId /*id*/, float /*volume*/) {}
    virtual void Stop(SoundId /*id*/) {}
    virtual void SetMasterVolume(float /*volume*/) {}
};
