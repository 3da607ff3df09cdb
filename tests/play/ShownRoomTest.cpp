/*
 * Follows one room through the scenes that show it: where a Decorator begins, the scene after
 * Leave(), a visit to another player's room, and the way back. Pieces and surfaces on show are
 * compared with the records, and the stored save with what it held at the start. The server's side
 * of the visit comes from ScriptedHttp, which must be installed and given its answers before the
 * board opens.
 */
#include <gtest/gtest.h>

#include "content/rooms/RoomLayout.h"
#include "foundation/scenes/SceneName.h"
#include "support/Decorator.h"
#include "support/Online.h"
#include "support/ScriptedHttp.h"

namespace {

using room::floorY;

/// Each piece stands where its record says and is turned as it says, in the room of the current scene.
void ExpectPosedAsStored(Decorator& player, const std::vector<RoomSaveData>& records) {
    const std::vector<SceneObject*> pieces = player.Pieces();
    // A wrong count ends this helper before the loop can index past the pieces, but the calling
    // test goes on.
    ASSERT_EQ(pieces.size(), records.size()) << player.SceneName();
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_LT(glm::distance(pieces[i]->Position(), records[i].position), 1e-4f) << player.SceneName() << " " << i;
        // Compares the angles as plain numbers, so equal turns written differently don't match:
        // -67.5 in place of 292.5 would be 360 off.
        EXPECT_LT(glm::distance(pieces[i]->EulerAngles(), records[i].rotation), 0.01f)
            << player.SceneName() << " " << i;
    }
}

// Turns that the editor can give: about the up axis on the floor, and tilted against a wall.
const std::vector<RoomSaveData> ownRoom{{boxes::stool, {1.2f, floorY, -2.1f}, {0, 135, 0}},
                                        {boxes::desk, {-1.3f, floorY, 0.5f}, {0, 292.5f, 0}},
                                        {boxes::stool, {-1.5f, floorY + 2.5f, -room::halfWidth}, {30, 45, 10}}};
// Two pieces against the three of the own room, so one left over from the other room already shows
// in the count.
const std::vector<RoomSaveData> visitedRoom{{boxes::desk, {0.4f, floorY, -1.8f}, {0, 225, 0}},
                                            {boxes::globe, {-0.7f, floorY, 1.1f}, {10, 80, 20}}};
constexpr RoomMaterialSaveData ownSurfaces{3, 5, 8, 7};
// Differs from ownSurfaces in all four places, so a surface that keeps its old material can't go
// unnoticed.
constexpr RoomMaterialSaveData visitedSurfaces{9, 10, 2, 12};

TEST(ShownRoom, EachSceneShowsItsRoomAsStoredAndAVisitLeavesTheOwnRoomAlone) {
    Decorator player({.currentRank = 46, .edit = [](VQJSaveData& save) {
                          save.roomSaveDataList.at(0) = {ownSurfaces, ownRoom};
                      }});
    ExpectPosedAsStored(player, ownRoom);
    EXPECT_EQ(ShownMaterials(), (std::array{3, 5, 8, 7}));
    player.Leave();
    ExpectPosedAsStored(player, ownRoom);
    EXPECT_EQ(ShownMaterials(), (std::array{3, 5, 8, 7}));
    // Comparing the JSON covers whatever the stored form contains, without a list of fields here
    // that would have to grow with it.
    EXPECT_EQ(ToJson(player.StoredSave().roomSaveDataList.at(0)), ToJson(RoomSettingSaveData{ownSurfaces, ownRoom}));

    player.WaitFor("menu/ranking");
    ScriptedHttp& http = ScriptedHttp::Install(player);
    http.Answer("getranking", ListReply({{.id = 7}}));
    http.Answer("getuser", SnapshotReply({.roomMatData = visitedSurfaces, .roomData = visitedRoom}));
    http.Answer("getlike", "3");
    OpenBoard(player);
    EnterRoom(player);
    player.Wait(0.5);
    ExpectPosedAsStored(player, visitedRoom);
    EXPECT_EQ(ShownMaterials(), (std::array{9, 10, 2, 12}));
    // Looks at the save in memory during the visit, where the visited surfaces would land if the
    // scene wrote them over the player's own.
    EXPECT_EQ(ToJson(player.Save().roomSaveDataList.at(0).roomMatData), ToJson(ownSurfaces));

    LeaveRoom(player);
    ExpectPosedAsStored(player, ownRoom);
    EXPECT_EQ(ShownMaterials(), (std::array{3, 5, 8, 7}));
    EXPECT_EQ(ToJson(player.StoredSave().roomSaveDataList.at(0)), ToJson(RoomSettingSaveData{ownSurfaces, ownRoom}));
}

}  // namespace
