/*
 * Swaps the model of a walking character for a streamer's and clears away the animation player
 * that would compete with the character's own animator.
 */
#include "stream/avatar/CharacterChangeModel.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/CharacterAnimator.h"
#include "platform/scripting/WalkingCharacter.h"
#include "stream/avatar/StreamerDataMaster.h"

void CharacterChangeModel::ChangeModel(int streamerID) {
    const StreamerDataRowPtr row = FindStreamerOrDefault(streamerID);
    // Without a row or a model the character keeps its present look.
    if (!row || !row->streamerModel) return;
    characterAnimator->ChangeModel(row->streamerModel);
    if (mode == MODE::PLAYER && character) ChangeLayer(character->Object(), playerLayer, true);
    NextFrame([this] {
        // The animator may have been destroyed during the frame's wait, so it is checked again.
        if (!characterAnimator) return;
        if (auto* player = characterAnimator->Object().GetInChildren<AnimationPlayer>(true)) player->Destroy();
    });
}

void CharacterChangeModel::ChangeLayer(SceneObject& object, int layerNo, bool needSetChildrens) {
    object.layer = layerNo;
    if (needSetChildrens) object.Visit(true, [layerNo](SceneObject& part) { part.layer = layerNo; });
}

void CharacterChangeModel::Start() {
    if (character) character->isControllable = true;
}
