/*
 * Replaces the player's avatar and connects the new one to the rest of the scene. CreatePlayer
 * clones the row, instantiates its model, and passes the parts to GameManager and AnimationManager
 * before playing anything, since PlayMotion needs the new animation player. LoadData takes the
 * same path with a row looked up by id.
 */
#include "stream/avatar/CustomPlayerManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "stream/GameManager.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/GameModeChangeParent.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "stream/avatar/StreamerUnit.h"

namespace {

void HandOver(const StreamerUnit& unit, AnimationManager& animation) {
    animation.anim = unit.anim;
    if (unit.anim) unit.anim->applyRootMotion = true;
    animation.lipSync = unit.lipSync;
    animation.eyes = unit.eyes;
    // Mesh and expression table are handed over together or not at all. Clearing both also drops
    // the previous avatar's face, and Performer's face methods then return early.
    const bool hasExpressions = unit.faceMesh && unit.shapeList;
    animation.faceMesh = hasExpressions ? unit.faceMesh : nullptr;
    animation.shapeList = hasExpressions ? unit.shapeList : nullptr;
}

}  // namespace

void CustomPlayerManager::CreatePlayer(const StreamerDataRowPtr& targetData) {
    // Tested before the old avatar is deleted, so a refused row costs nothing.
    if (!targetData || !targetData->streamerModel) return;
    if (currentPlayer) currentPlayer->Get<StreamerUnit>()->Delete();
    Log::Debug("{}", targetData->streamerModel.Name());
    currentData = targetData->Clone();
    currentPlayer = currentData->streamerModel.Instantiate();

    StreamerUnit& unit = *currentPlayer->Get<StreamerUnit>();
    unit.isCustomPlayer = true;
    if (const GameDirector* director = GameDirector::Find()) director->gm->playerObject = currentPlayer;
    AnimationManager& animation = *AnimationManager::Instance();
    HandOver(unit, animation);

    auto& anchors = currentPlayer->Add<GameModeChangeParent>();
    // The anchors must be listed before Init starts the watch that looks them up.
    anchors.data = {{GAME_MODE::NOMAL, nomalRoot}, {GAME_MODE::BATTLE, battleRoot}};
    anchors.Init();

    animation.defaultClip = currentData->baseIdle ? currentData->baseIdle->Clone() : nullptr;
    // Comes after defaultClip is set, because a row that doesn't loop fades to that clip at its
    // end.
    animation.PlayAnim(idleClip, false, false, false);
    if (VQJSaveDataMaanger* saves = VQJSaveDataMaanger::Find()) saves->UpdateSetting();
}

void CustomPlayerManager::LoadData(int streamerID) {
    CreatePlayer(FindStreamer(streamerID));
}
