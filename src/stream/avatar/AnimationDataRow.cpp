/*
 * Copies animation rows and rearms their cues, so that one row can be played repeatedly.
 */
#include "stream/avatar/AnimationDataRow.h"

AnimationDataRowPtr AnimationDataRow::Clone() const {
    auto copy = std::make_shared<AnimationDataRow>(*this);
    // The plain copy carries isPlay over; the cue's own Clone leaves it out, which makes it false.
    for (AnimSyncEffectData& cue : copy->animSyncEffectList) cue = cue.Clone();
    for (AnimSyncAudioData& cue : copy->animSyncAudioList) cue = cue.Clone();
    return copy;
}

void AnimationDataRow::ResetSyncData() {
    for (AnimSyncEffectData& cue : animSyncEffectList) cue.isPlay = false;
    for (AnimSyncAudioData& cue : animSyncAudioList) cue.isPlay = false;
}
