/*
 * Assembles the collaboration and the battle under the stream scene's root. AddBattle creates the
 * BattleManager, gives it the ladder, the tap area and the rival's spot, then passes it to
 * builders that fill in its dialogs, gauges and timelines. Those builders share the one manager,
 * so what one stores there another may read later.
 */
#include "content/career/Battle.h"

#include "career/battle/BattleManager.h"
#include "career/collaboration/CollaborationManager.h"
#include "career/ladder/ModalRankManager.h"
#include "content/career/LadderWindow.h"
#include "content/characters/CharacterAssets.h"
#include "content/rooms/RoomLayout.h"
#include "content/stream/StreamScene.h"
#include "stream/GameManager.h"
#include "stream/GameModeChangeView.h"
#include "stream/avatar/StreamerDataMaster.h"

namespace {

void AddCollaboration(SceneObject& root) {
    auto& collaboration = root.AddChild("CollaborationManager").Add<CollaborationManager>();
    collaboration.data = StreamerDataMaster::Instance();
    collaboration.collaborationArea = room::AddSpot(collaboration.Object(), "collaborationArea", room::partnerSpot);
    // The partner steps aside for a battle.
    collaboration.collaborationArea->Add<GameModeChangeView>(GAME_MODE::NOMAL);
}

}  // namespace

void AddBattle(StreamScene& scene) {
    AddCollaboration(scene.root);

    auto& battle = scene.root.AddChild("BattleManager").Add<BattleManager>();
    battle.rankManager = AddLadderWindow(scene.root, *scene.menu.ladder);
    battle.tapArea = scene.gm.tapAreaBattle->Object();
    battle.targetArea = room::AddSpot(battle.Object(), "targetArea", room::rivalSpot);
    battle.debugModel = Service<CharacterAssets>().defaultRow->streamerModel;
    // The dialogs come before the gauges that AddBattleHud creates, so code in them may touch a
    // gauge when a dialog opens, but not while it is being built.
    AddBattleDialogs(battle);
    AddBattleHud(battle);
    AddArena(scene);
    AddBattleStaging(battle, scene);
}
