/*
 * Checks that the visitor, the owner of the room and the replayed ghost are each dressed by their
 * own streamer id. The ids come in by three ways: the visitor's from the local save, the owner's
 * from the snapshot reply and the ghost's from the move log. Looks are compared by the meshes that
 * the characters share with the streamer models.
 */
#include <gmock/gmock.h>

#include <set>

#include "career/battle/BattleMessage.h"
#include "online/visit/MoveRecorder.h"
#include "online/visit/RoomPreview.h"
#include "platform/render/Renderer.h"
#include "platform/scripting/WalkingCharacter.h"
#include "platform/ui/Image.h"
#include "stream/avatar/CharacterChangeModel.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "support/Online.h"
#include "support/ScriptedHttp.h"

namespace {

// Meshes are told apart by address, so two characters match when they use the same loaded mesh; a
// mesh used twice counts once.
std::set<const Mesh*> Meshes(SceneObject& object) {
    std::set<const Mesh*> meshes;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) meshes.insert(renderer->mesh.get());
    return meshes;
}

/// Whether the character is dressed as that streamer, or as the default look for an unknown id.
bool Wears(SceneObject& character, int streamerID) {
    // A throwaway copy of the model is made just to collect its meshes. After it is destroyed the
    // pointers are compared and never followed.
    SceneObject& model = FindStreamerOrDefault(streamerID)->streamerModel.Instantiate();
    const std::set<const Mesh*> look = Meshes(model);
    model.Destroy();
    // The look has to be contained, not equal, so a character may carry further meshes.
    // std::ranges::includes needs sorted input, which the sets provide.
    return std::ranges::includes(Meshes(character), look);
}

RoomPreview& Preview() {
    return *Service<Scene>().Root().GetInChildren<RoomPreview>();
}

TEST(VisitLooks, TheVisitorTheOwnerAndAGhostEachWearTheirOwnLook) {
    // Three different ids in each case, so a mix-up cannot pass. In the second, 123456 is unknown
    // and the owner must get the default look.
    const struct { int visitor, owner, ghost; } cases[] = {{3, 5, 2}, {PlayerSaveData::defaultSkin, 123456, 4}};
    for (const auto& [visitor, owner, ghost] : cases) {
        Player player = OnlinePlayer({.skinID = visitor});
        ScriptedHttp& http = ScriptedHttp::Install(player);
        http.Answer("getranking", ListReply({{.id = 7}}));
        http.Answer("getuser", SnapshotReply({.streamerID = owner}));
        http.Answer("getlike", "0");
        http.Answer("getmove", MoveLogReply({ghost, ToBytes("Ren"), {{1, 1, 0}, {2, 1, 0}}}));
        player.Save().trophyData.inUserRoomCount = 0;
        OpenBoard(player);
        EnterRoom(player);
        RigLikeLoop(true);
        player.Wait(0.5);
        EXPECT_TRUE(Wears(Preview().modelChange->Object(), visitor)) << visitor;
        EXPECT_TRUE(Wears(Preview().modelChangeTarget->Object(), owner)) << owner;
        EXPECT_EQ(Preview().message->icon->sprite, FindStreamerOrDefault(owner)->streamerIcon) << owner;

        MoveRecorder& recorder = *MoveRecorder::Instance();
        // The ghost comes some time after its log was fetched, hence the generous limit of 20
        // seconds.
        player.WaitUntil([&recorder] { return recorder.moveChara->Object().IsActive(); }, 20);
        player.Wait(0.2);
        EXPECT_TRUE(Wears(recorder.moveChara->Object(), ghost)) << ghost;
    }
}

}  // namespace
