/*
 * Adds voice and the return to idle to the motion and face handling of Performer. PlayAnim starts
 * the motion first and goes on to voice and expression only if that succeeded. When the row
 * reaches its end event, Performer calls back into OnAnimationEnd or PlayDefaultAnimation, which
 * relax the face and let EndMotion fade to defaultClip.
 */
#include "stream/avatar/AnimationManager.h"

#include "foundation/save/SequenceExtensions.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/animation/Eyes.h"
#include "platform/animation/LipSync.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "stream/avatar/CustomPlayerManager.h"

void AnimationManager::PlayAnim(AnimationDataRowPtr playAnimData, bool faceReset, bool voiceOverRide, bool mute) {
    // The row is moved into tmpAnimData, so the lines below must read it from there; playAnimData
    // no longer holds it.
    if (!PlayMotion(std::move(playAnimData), faceReset)) return;
    Speak(*tmpAnimData, voiceOverRide, mute);
    ShowExpression(tmpAnimData->shape);
}

bool AnimationManager::IsSameAnimationPlayed(const AnimationDataRowPtr& checkAnim) const {
    return checkAnim && anim && anim->IsAtFullWeight(checkAnim->clip);
}

void AnimationManager::OnAnimationEnd() {
    if (tmpAnimData && !tmpAnimData->isLoop) ChangeFace("", true);
    PlayDefaultAnimation();
}

void AnimationManager::PlayDefaultAnimation() {
    ChangeFace("", true);
    // Has to follow ChangeFace, which turns blinking off even for a reset.
    if (eyes) eyes->blinks = true;
    EndMotion(defaultClip);
}

std::string AnimationManager::GetBlendShapeIndex(const SceneObject* /*targetObject*/,
                                                 const std::string& shapeName) const {
    for (int index = 0; faceMesh && index < faceMesh->BlendShapeCount(); ++index) {
        if (const std::string& shape = faceMesh->BlendShapeName(index); shape.ends_with(shapeName)) return shape;
    }
    return "";
}

AnimationClipPtr AnimationManager::GetCurrentClip() const {
    return tmpAnimState ? tmpAnimState->clip : nullptr;
}

void AnimationManager::Speak(const AnimationDataRow& row, bool voiceOverRide, bool mute) {
    const Ref<AudioSource> source = lipSync ? lipSync->audioSource : voiceAudio;
    if (!source) return;
    // Stopping comes before the IsPlaying test, so an overriding row can speak at once; without
    // the override, a voice still playing makes the new row stay silent. Mute returns before the
    // volume is restored, so the source stays at 0.
    if (voiceOverRide) source->Stop();
    if (mute) source->SetVolume(0);
    const CustomPlayerManager* player = CustomPlayerManager::Instance();
    if (mute || source->IsPlaying() || !player || !player->currentData || !player->currentData->playVoice) return;

    const VQJSaveDataMaanger* save = VQJSaveDataMaanger::Find();
    source->SetVolume(save && save->data.systemData.soundSetting != 0 ? 0 : 1);
    // The Japanese list decides for both languages whether the row has a voice.
    if (row.voiceData.empty()) return;
    source->clip =
        SequenceExtensions::RandomAt(CurrentLanguage() == language::japanese ? row.voiceData : row.voiceDataEn);
    source->Play();
}
