/*
 * Plays animation rows on a streamer model through the motion steps of `Performer`, adding a face
 * in battles and the return to the ladder entry's idle. `PlayUnlessPlaying` uses `anim` unchecked,
 * so it must be set first, as `Init` does.
 */
#include "stream/avatar/StreamerUnit.h"

#include "career/ladder/StreamerData.h"
#include "platform/services/Log.h"
#include "stream/GameManager.h"

void StreamerUnit::Init() {
    anim = Object().Get<AnimationPlayer>();
    if (!anim) anim = Object().Add<AnimationPlayer>();
}

void StreamerUnit::PlayAnim(AnimationDataRowPtr aninData, bool faceReset) {
    if (isCustomPlayer || !PlayMotion(std::move(aninData), faceReset)) return;
    // Reads the row through `tmpAnimData`, which `PlayMotion` has just set, because `aninData` has
    // been moved from.
    if (faceMesh && GameManager::CurrentMode() == GAME_MODE::BATTLE) ShowExpression(tmpAnimData->shape);
}

void StreamerUnit::PlayUnlessPlaying(const AnimationDataRowPtr& row) {
    if (!anim->IsPlaying(row->clip)) PlayAnim(row, false);
}

void StreamerUnit::PlayDefaultAnimation() {
    EndMotion(data && data->data ? data->data->baseIdle : nullptr);
}

void StreamerUnit::SetCustomShape(const std::string& shapeName, float value) {
    Log::Debug("{}", shapeName);
    Performer::SetCustomShape(shapeName, value);
}

void StreamerUnit::Delete() {
    tmpAnimState = nullptr;
    tmpAnimData = nullptr;
    data = nullptr;
    Object().Destroy();
}
