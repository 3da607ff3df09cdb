/*
 * Plays an animation row on a model: its motion, its expression and its timed cues. PlayMotion
 * stores the row and its state, which FireCues then reads each frame once StartCueDriver has run.
 * At the end event control goes to the derived class, which finishes by calling EndMotion. Face
 * changes all run as tweens over the mesh's blend shapes.
 */
#include "stream/avatar/Performer.h"

#include <utility>

#include "platform/animation/Eyes.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "stream/effects/EventManager.h"

namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float faceSeconds = 0.4f;
/// A row ends three quarters through its clip, so that the rest plays out under the fade.
constexpr double endTime = 0.75;

}  // namespace

void Performer::ResetBlendShapes() {
    if (!faceMesh) return;
    for (int index = 0; index < faceMesh->BlendShapeCount(); ++index) TweenBlendShape(index, 0, faceSeconds);
}

void Performer::ChangeFace(const std::string& shapeName, bool isReset) {
    if (eyes) eyes->blinks = false;
    if (isReset) {
        ResetBlendShapes();
    } else {
        SetCustomShape(shapeName, 100);
    }
}

void Performer::SetCustomShape(const std::string& shapeName, float value) {
    if (!faceMesh) return;
    for (int index = 0; index < faceMesh->BlendShapeCount(); ++index) {
        if (faceMesh->BlendShapeName(index) == shapeName) TweenBlendShape(index, value, faceSeconds);
    }
}

void Performer::TweenBlendShape(int index, float to, float time) {
    if (!faceMesh) return;
    // The tween holds its own reference to the mesh, so after an avatar change it goes on with the
    // old face, or does nothing once that is gone, and never touches the new one.
    host.Play(Tween::Float([face = faceMesh, index] { return face ? face->BlendShapeWeight(index) : 0; },
                           [face = faceMesh, index](float weight) {
                               if (face) face->SetBlendShapeWeight(index, weight);
                           },
                           to, time));
}

void Performer::StartCueDriver() {
    host.EveryFrame([this] { FireCues(); });
}

bool Performer::PlayMotion(AnimationDataRowPtr row, bool faceReset) {
    tmpAnimData = std::move(row);
    if (!tmpAnimData || !tmpAnimData->clip || !anim) return false;

    // Read before CrossFade replaces the state. If the row's clip is already playing, the time is
    // carried over so that the motion continues; otherwise it starts at 0.
    const double time = tmpAnimState && anim->IsPlaying(tmpAnimData->clip) ? tmpAnimState->time : 0;
    AnimationState& state = anim->CrossFade(tmpAnimData->clip, fadeSeconds);
    tmpAnimState = state;
    state.speed = tmpAnimData->speed;
    state.time = time;
    state.footIK = true;
    // A 4-second clip at speed 1 gets here after 3 seconds. The reference to the host is tested
    // first, because the event may come after the host is destroyed.
    state.SetEndEvent(endTime, [this, alive = Ref(host), faceReset] {
        if (alive) faceReset ? OnAnimationEnd() : PlayDefaultAnimation();
    });
    return true;
}

void Performer::ShowExpression(SHAPE_TYPE shape) {
    if (shape == SHAPE_TYPE::NONE) return;
    ResetBlendShapes();
    ChangeFace(shapeList ? shapeList->GetShapeName(shape) : "", false);
}

void Performer::EndMotion(const AnimationDataRowPtr& idle) {
    if (!tmpAnimData) return;
    // A looping row is rearmed too, though it gets no fade. Rearmed cues of a row that fades out
    // stay quiet, since FireCues wants full weight.
    tmpAnimData->ResetSyncData();
    if (!tmpAnimData->isLoop && anim && idle && idle->clip) anim->CrossFade(idle->clip, fadeSeconds);
}

void Performer::FireCues() {
    if (!anim || !tmpAnimData || !tmpAnimState || !anim->IsAtFullWeight(tmpAnimData->clip)) return;
    // A cue fires on the first frame at or past its time, and the exchange marks it so that it
    // fires once. At speed 1, a showTime of 0.05 in a 2-second clip falls at 0.1 seconds, within
    // the 0.2-second fade, so it waits for full weight.
    const auto fires = [now = tmpAnimState->NormalizedTime()](auto& cue) {
        return cue.showTime <= now && !std::exchange(cue.isPlay, true);
    };
    for (AnimSyncEffectData& cue : tmpAnimData->animSyncEffectList) {
        if (!fires(cue) || !cue.animSyncEffect) continue;
        if (EventManager* events = EventManager::Instance()) {
            events->ShowAnimSyncEffect(cue.animSyncEffect, false).SetPosition(anim->Object().Position() + cue.offset);
        }
    }
    for (AnimSyncAudioData& cue : tmpAnimData->animSyncAudioList) {
        if (fires(cue) && !cue.seKey.empty()) Service<AudioManager>().Play(cue.seKey);
    }
}
