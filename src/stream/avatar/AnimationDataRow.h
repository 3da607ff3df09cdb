#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/ObjectTemplate.h"
#include "stream/avatar/BlendShapeConvert.h"

/// Particles at a moment of a clip.
struct AnimSyncEffectData {
    ObjectTemplate animSyncEffect;
    /// From the model's position, along the world's axes.
    Vec3 offset{0};
    /// In clip lengths.
    float showTime = 0;
    /// Has fired in this play.
    bool isPlay = false;

    AnimSyncEffectData Clone() const { return {animSyncEffect, offset, showTime}; }
};

/// A sound group at a moment of a clip.
struct AnimSyncAudioData {
    std::string seKey;
    float showTime = 0;
    bool isPlay = false;

    AnimSyncAudioData Clone() const { return {seKey, showTime}; }
};

struct AnimationDataRow;
using AnimationDataRowPtr = std::shared_ptr<AnimationDataRow>;

/// One action of a streamer: a motion with its expression, its voice and its cues.
struct AnimationDataRow {
    std::string key;
    AnimationClipPtr clip;
    float speed = 1;
    /// A looping row never returns to the idle clip.
    bool isLoop = false;
    /// `NONE` leaves the face as it is.
    SHAPE_TYPE shape = SHAPE_TYPE::NONE;
    /// For Japanese.
    std::vector<SharedClip> voiceData;
    /// For every other language.
    std::vector<SharedClip> voiceDataEn;
    std::vector<AnimSyncEffectData> animSyncEffectList;
    std::vector<AnimSyncAudioData> animSyncAudioList;

    /// A copy whose cues have not fired.
    AnimationDataRowPtr Clone() const;
    /// Lets every cue fire again.
    void ResetSyncData();
};
