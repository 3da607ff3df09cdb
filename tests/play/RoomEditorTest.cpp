/*
 * Plays the room editor as a player would and checks the result in three places: the objects in
 * the scene, the live save and the stored save. A Decorator starts inside the editor; Leave goes
 * to the stream, Enter comes back, and Restart closes the game and opens it again at the title.
 * Save gives the data the running game works on, while StoredSave shows what has been written, so
 * comparing them tells when a save takes place. Cameras, avatar and material windows are reached
 * through the editor's singletons.
 */
#include <gtest/gtest.h>

#include "content/rooms/RoomAssets.h"
#include "content/rooms/RoomLayout.h"
#include "content/rooms/art/ShapeReader.h"
#include "platform/animation/SpringBone.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "rooms/editor/RoomEditUtil.h"
#include "rooms/materials/RoomMaterialDataManager.h"
#include "rooms/materials/RoomMaterialEditManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "support/Decorator.h"
#include "support/ScriptedHttp.h"

namespace {

using room::floorY;

// The order of wall, floor, waku and roof has to match the arrays the tests compare with, since
// the four ids are told apart only by their place.
std::array<int, 4> MaterialIds(const VQJSaveData& save) {
    const RoomMaterialSaveData& ids = save.roomSaveDataList.at(0).roomMatData;
    return {ids.wallMaterialID, ids.floorMaterialID, ids.wakuMaterialID, ids.roofMaterialID};
}

/// Each piece's position and angles, as text.
std::vector<std::string> Poses(Decorator& player) {
    std::vector<std::string> poses;
    for (const SceneObject* piece : player.Pieces()) {
        poses.push_back(fmt::format("{:.3f} {:.3f} {:.3f} / {:.2f} {:.2f} {:.2f}", piece->Position().x,
                                    piece->Position().y, piece->Position().z, piece->EulerAngles().x,
                                    piece->EulerAngles().y, piece->EulerAngles().z));
    }
    return poses;
}

/// Gives the id of the material in that cell.
int UseMaterial(Decorator& player, const std::string& surface, Ref<RoomMaterialDataManager> window, int cell) {
    player.Press("materialButton");
    player.Press("buttonRoot/" + surface + "/button");
    player.Wait(0.3);
    player.Press(fmt::format("{}/Cell {}/setButton", surface, cell));
    return window->_data.at(cell).materialID;
}

TEST(RoomEditor, ADecoratedRoomShowsInTheStreamAndOutlastsRestartsAndRevisits) {
    Decorator player({.premiumMoney = 100});
    player.Press("furnitureButton");
    player.Press(player.CellOf(boxes::desk) + "/buyButton");
    player.Press("MessageViewManager/closeButton");
    // The cell that offered the purchase now offers the piece for placing. The purchase comes
    // first, because an unowned desk has only the buy button to press here.
    player.Press(player.CellOf(boxes::desk) + "/setButton");
    player.PointAt({-1.4f, floorY, -3.6f});
    // One press turns the piece by 45 degrees, which is checked on the first piece below.
    player.Press("rotateLeftButton");
    player.Press("placeButton");
    // This point lies on the wall at z = -halfWidth, so the stool must stand out from it, with its
    // up axis along positive z.
    player.PlaceAt(boxes::stool, {-1.5f, floorY + 2.5f, -room::halfWidth});
    player.PlaceAt(boxes::desk, {1.1f, floorY, -1});
    // Goes on top of the desk placed just before, so the desk has to be there first. The height is
    // checked below as the floor plus the desk's height.
    player.PlaceAt(boxes::stool, {1.1f, floorY + boxes::deskHeight, -1});
    player.PlaceAt(boxes::stool, {-1.2f, floorY, -1.6f});
    player.Press("doneButton");
    player.Press("removeButton");
    // Aims 0.2 above the floor, at the body of the stool placed last, to pick it for deletion.
    player.PointAt({-1.2f, floorY + 0.2f, -1.6f});
    player.Press("deleteButton");
    player.Press("doneButton");

    const std::vector<SceneObject*> pieces = player.Pieces();
    // Five pieces were placed and the last one was deleted. The others keep the order of placing,
    // which the indexes below rely on.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_NEAR(pieces[0]->EulerAngles().y, 45, 0.01);
    EXPECT_NEAR(pieces[1]->Up().z, 1, 0.001);
    EXPECT_NEAR(pieces[3]->Position().y, floorY + boxes::deskHeight, 0.001);

    const RoomMaterialEditManager& surfaces = *RoomMaterialEditManager::Instance();
    // The calls in a braced list run from left to right, so the windows are used one after
    // another, and the ids land in the order of wall, floor, waku and roof.
    const std::array chosen{
        UseMaterial(player, "wall", surfaces.wall, 2), UseMaterial(player, "floor", surfaces.floor, 3),
        UseMaterial(player, "waku", surfaces.waku, 3), UseMaterial(player, "roof", surfaces.roof, 1)};
    EXPECT_EQ(ShownMaterials(), chosen);

    player.Leave();
    // Taken in the stream and not in the editor, because the poses after the restart and after the
    // revisits are read there too.
    const std::vector<std::string> poses = Poses(player);
    ASSERT_EQ(poses.size(), 4u);
    EXPECT_EQ(ShownMaterials(), chosen);
    // Two desks stand in the room, but the price was paid once: a purchase unlocks the piece and
    // not a single copy.
    EXPECT_EQ(player.StoredSave().playerData.premiumMoney, 100 - boxes::deskPrice);

    player.Restart();
    player.PressStart();
    EXPECT_EQ(Poses(player), poses);
    EXPECT_EQ(ShownMaterials(), chosen);
    // Creating the Decorator was the first entry, so counting goes on from 2, across the restart.
    // Entries 5 and 10 bring an interstitial, which must be closed before leaving.
    for (int entry = 2; entry <= 11; ++entry) {
        player.Enter();
        ASSERT_EQ(player.IsShown("SampleInterstitial/view"), entry % 5 == 0) << entry;
        if (entry % 5 == 0) player.Press("SampleInterstitial/closeButton");
        player.Leave();
    }
    EXPECT_EQ(Poses(player), poses);
}

TEST(RoomEditor, GoingBackCoversTheRoomUntilTheStreamTakesOver) {
    Decorator player;
    player.Press("back");
    int coveredFrames = 0;
    while (player.SceneName() == "EditScene") {
        EXPECT_TRUE(player.IsShown("loadingCanvas/spinner")) << coveredFrames;
        ++coveredFrames;
        player.Frames(1);
    }
    // Without this check the test would also pass if the scene changed at once and the loop never
    // ran.
    EXPECT_GT(coveredFrames, 0);
}

TEST(RoomEditor, ClosingTheGameSavesButLosingFocusDoesNot) {
    Decorator player;
    player.PlaceAt(boxes::stool, {1, floorY, -2});
    player.Focus(false);
    // The stool stands in the room but has not been written: losing focus leaves the stored room
    // empty.
    EXPECT_TRUE(player.StoredSave().roomSaveDataList.at(0).roomData.empty());
    player.Focus(true);
    player.Restart();
    EXPECT_EQ(player.StoredSave().roomSaveDataList.at(0).roomData.size(), 1u);
}

TEST(RoomEditor, EverySavePointPaysForAPurchaseOfTheSameFrameAndCountsTheTimeSpent) {
    // Pointers to member functions, so the same steps run for each way of saving. The list
    // compiles only while all three have the same type.
    for (const auto savePoint : {&RoomEditUtil::ChangeGameScene, &RoomEditUtil::RoomAllRemove, &RoomEditUtil::Save}) {
        Decorator player({.premiumMoney = 100});
        const double playedBefore = player.StoredSave().dateTimeData.totalPlayTime;
        player.Wait(10);
        // GainMoney takes the 30 away: 100 becomes 70. No frame runs before the save point is
        // called, so the save itself must include the charge and cannot leave it to a later
        // update.
        PremiumBankManager::Instance()->GainMoney(30);
        (RoomEditUtil::Instance()->*savePoint)();
        EXPECT_EQ(player.StoredSave().playerData.premiumMoney, 70);
        EXPECT_GE(player.StoredSave().dateTimeData.totalPlayTime, playedBefore + 10);
    }
}

TEST(RoomEditor, AResetAsksFirstThenClearsTheRoomAndKeepsPurchases) {
    Decorator player({.edit = [](VQJSaveData& save) {
        save.roomItemData = {{boxes::desk, true}};
        save.roomSaveDataList.at(0) = {{3, 5, 8, 7}, {{boxes::desk, {2, floorY, -2}}}};
    }});
    player.Press("resetButton");
    // Cancelling must leave the piece in place, which shows that the first press only opens the
    // question.
    player.Press("cancelButton");
    player.Wait(0.2);
    EXPECT_EQ(player.Pieces().size(), 1u);

    player.Press("resetButton");
    player.Press("resetWindow/okButton");
    player.Wait(0.2);
    EXPECT_EQ(player.SceneName(), "EditScene");
    EXPECT_TRUE(player.Pieces().empty());
    EXPECT_EQ(ShownMaterials(), (std::array{0, 1, 1, 0}));
    // The cleared surfaces are in the stored save without leaving the editor, so the reset itself
    // writes. The bought desk stays in the list of owned pieces although it is gone from the room.
    EXPECT_EQ(MaterialIds(player.StoredSave()), (std::array{0, 1, 1, 0}));
    EXPECT_EQ(player.StoredSave().roomItemData.size(), 1u);
}

TEST(RoomEditor, UnknownIdsAreSkippedAndOnlyTheEditorDropsThem) {
    Decorator player;
    player.Leave();
    // The ids 9999, -3 and 777 match nothing in the catalogue, while 5, 7 and the stool do. An
    // unknown material is shown as 0, and an unknown piece is not built.
    player.Save().roomSaveDataList.at(0) = {{9999, 5, -3, 7}, {{777, {1, floorY, 1}}, {boxes::stool, {2, floorY, -2}}}};
    player.Restart();
    player.PressStart();
    EXPECT_EQ(player.Pieces().size(), 1u);
    EXPECT_EQ(ShownMaterials(), (std::array{0, 5, 0, 7}));
    player.Enter();
    // Entering alone drops nothing: both pieces are still stored. Leaving writes the room from the
    // pieces that stand in it, and so loses piece 777.
    EXPECT_EQ(player.StoredSave().roomSaveDataList.at(0).roomData.size(), 2u);
    player.Leave();
    EXPECT_EQ(player.StoredSave().roomSaveDataList.at(0).roomData.size(), 1u);
    // Unlike the piece, the unknown material ids stay in the save, even though 0 was shown in
    // their place.
    EXPECT_EQ(MaterialIds(player.StoredSave()), (std::array{9999, 5, -3, 7}));
}

TEST(RoomEditor, NeitherTheAvatarNorTheCameraLeavesTheRoom) {
    Decorator player;
    const RoomEditUtil& editor = *RoomEditUtil::Instance();
    const auto expectInside = [](const SceneObject& object) {
        const Vec3 at = object.Position();
        EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), room::halfWidth - 0.2f) << object.name;
        EXPECT_TRUE(at.y >= floorY && at.y < room::ceilingY) << object.name;
    };
    player.Key("S", 5);
    // Proves that the avatar really walked to the edge, since the checks of the bounds would also
    // pass for one that never moved.
    EXPECT_GT(editor.playerObject->Position().z, 4);
    player.Push("walkStick", {-1, 0}, 5);
    EXPECT_LT(editor.playerObject->Position().x, -4);
    for (int turn = 0; turn < 12; ++turn) {
        const Vec3 before = editor.mainCam->Object().Forward();
        // Each drag turns the view sideways. The first six also move towards smaller y and the
        // last six towards larger y, so the walks that follow start with the camera tilted both
        // ways.
        player.Drag({100, 450}, {250, turn < 6 ? 300 : 700});
        // A dot product of 0.99 is an angle of about 8 degrees, so each drag must have turned the
        // view by more than that.
        EXPECT_LT(glm::dot(before, editor.mainCam->Object().Forward()), 0.99f);
        player.Key("W", 1);
        expectInside(*editor.playerObject);
        expectInside(editor.mainCam->Object());
    }
}

// A mouse can cross the window and press its right button within one frame.
TEST(RoomEditor, TheRightButtonTurnsTheViewOnlyByWhatTheMouseMovesWhileItIsHeld) {
    Decorator player;
    const SceneObject& camera = RoomEditUtil::Instance()->mainCam->Object();
    const Vec3 before = camera.Forward();
    // Both events fall into the one frame below, with the motion first. These 600 were moved
    // before the button went down and must not turn the view.
    player.GetDriver().Post({.type = InputEvent::Type::MouseMotion, .amount = {0, 600}});
    player.GetDriver().Post({.type = InputEvent::Type::KeyDown, .text = std::string(rightMouseKey)});
    player.Frames(1);
    EXPECT_GT(glm::dot(before, camera.Forward()), 0.9999f);
    // The button was not released, so it still counts as held, and this motion does turn the view.
    player.GetDriver().Post({.type = InputEvent::Type::MouseMotion, .amount = {120, 0}});
    player.Frames(1);
    EXPECT_LT(glm::dot(before, camera.Forward()), 0.999f);
}

// At the top of the window the header would hide all but a sliver of it.
TEST(RoomEditor, TheFirstViewLeavesOutTheCeilingLamp) {
    for (const Screen screen : {Screen{540, 960}, Screen{768, 1024}, Screen{1080, 2340}}) {
        Decorator player({}, Decorator::Catalogue::Boxes, {.screen = screen});
        player.Wait(1);
        const SceneObject& lamp = *Service<Scene>().Root().Find("ceilingLamp");
        const MeshData& mesh = lamp.Get<Renderer>()->mesh->Data();
        const Camera& camera = *RoomEditUtil::Instance()->mainCam;
        int shown = 0;
        // Goes through the indexes, so a vertex shared by triangles is counted more than once.
        // That does no harm, as only a count of zero passes.
        for (const std::uint32_t index : mesh.slots.at(modelSlot::solid)) {
            const Vec3 seen = camera.WorldToScreenPoint(lamp.WorldMatrix() * Vec4(mesh.vertices.at(index).position, 1));
            // Points behind the camera have no z above 0 and are left out, since their projection
            // means nothing. The x is not tested, so a lamp beyond the side edges would still
            // count as shown.
            shown += seen.z > 0 && seen.y >= 0 && seen.y <= static_cast<float>(screen.height);
        }
        EXPECT_EQ(shown, 0) << screen.width << "x" << screen.height;
    }
}

TEST(RoomEditor, FurnitureStopsTheAvatarAndAWindowStopsTheKeys) {
    Decorator player({.edit = [](VQJSaveData& save) {
        save.roomSaveDataList.at(0).roomData = {{boxes::desk, {0, floorY, 1}}};
    }});
    const SceneObject& avatar = *RoomEditUtil::Instance()->playerObject;
    player.Key("S", 3);
    // The desk at z = 1 halts the avatar near 0.3. In the empty room the same key leads it past 4.
    EXPECT_NEAR(avatar.Position().z, 0.3f, 0.1f);
    const Vec3 before = avatar.Position();
    player.Press("resetButton");
    player.Key("W", 1);
    // Compares exactly, so not even one step may get through while the reset window is open.
    EXPECT_EQ(avatar.Position(), before);
}

TEST(RoomEditor, TheStandingSpotStaysUntilItIsMoved) {
    Decorator player({.skinID = 3});
    player.Key("D", 0.5);
    player.Leave();
    // Walking alone does not move the standing spot: the save still holds the default one until
    // standButton is pressed.
    EXPECT_EQ(player.StoredSave().playerPosData.position, room::avatarSpot.position);

    player.Enter();
    player.Key("D", 0.7);
    player.Press("standButton");
    const Vec3 spot = RoomEditUtil::Instance()->playerObject->Position();
    // Walks away from the chosen spot, so that the shadow found there later cannot simply be
    // following the avatar.
    player.Key("S", 0.5);
    player.Leave();
    player.Enter();
    EXPECT_EQ(RoomEditUtil::Instance()->playerShadow->Position(), spot);
    EXPECT_NEAR(RoomEditUtil::Instance()->playerShadow->EulerAngles().y, 90, 1);
    EXPECT_NEAR(player.StoredSave().playerPosData.rotation.y, 90, 1);
}

TEST(RoomEditor, ThePreviewLastsWhileHeldAndTheAvatarHides) {
    Decorator player({.skinID = 3});
    RoomEditUtil& editor = *RoomEditUtil::Instance();
    player.GetDriver().Down(player.RectOf("previewButton").Centre());
    player.Wait(1);
    EXPECT_TRUE(editor.previewCamera->IsRunning() && !editor.mainCam->IsRunning());
    // Lets go away from the button, which must end the preview just as a release on it would.
    player.GetDriver().Up({100, 500});
    player.Frames(1);
    EXPECT_TRUE(!editor.previewCamera->IsRunning() && editor.mainCam->IsRunning());

    player.Press("playerHideButton");
    // A hidden avatar has no renderer to be found among its children, so the search comes back
    // empty.
    EXPECT_FALSE(editor.playerObject->GetInChildren<Renderer>());
    player.Press("playerHideButton");
    EXPECT_TRUE(editor.playerObject->GetInChildren<Renderer>());
}

TEST(RoomEditor, TheHeaderShowsTheNameAndFollowsAChange) {
    Decorator player({.channelName = "Moon"});
    EXPECT_EQ(player.Text("chNameLabel"), "Moon");
    player.Press("channel");
    player.Wait(0.3);
    player.Type("beam");
    player.Press("enterButton");
    // Checks only the end, which holds whether the typed text replaces the old name or follows it.
    EXPECT_TRUE(player.Text("chNameLabel").ends_with("beam"));
}

TEST(RoomEditor, ThePhysicsOptionReachesAWornSkin) {
    for (const int physics : {0, 1}) {
        Decorator player({.skinID = 3, .edit = [physics](VQJSaveData& save) { save.systemData.physics = physics; }});
        const std::vector<SpringBone*> bones = RoomEditUtil::Instance()->playerObject->GetAllInChildren<SpringBone>();
        // Stops here if the skin has no bones, since front() on an empty vector is undefined.
        ASSERT_FALSE(bones.empty());
        // The option counts the other way round from a usual flag: 0 turns the bones on and 1
        // turns them off.
        EXPECT_EQ(bones.front()->IsEnabled(), physics == 0);
    }
}

TEST(RoomEditor, LikesShowOnlyForARegisteredPlayerWhoGetsACount) {
    const struct {
        int id;
        const char* reply;
        bool isShown;
    } cases[] = {{7, "12", true}, {7, "maintenance", false}, {7, "<html>", false}, {-1, "12", false}};
    for (const auto& [id, reply, isShown] : cases) {
        Decorator player;
        // The Decorator is already in the editor, so it leaves first. The reply and the id are
        // then in place when Enter opens the editor again.
        player.Leave();
        ScriptedHttp::Install(player).Answer("getlike", reply);
        player.Save().serverData.id = id;
        player.Enter();
        player.Wait(0.2);
        // The flag serves as the length: true gives a list with the one reply, false an empty
        // list, meaning no label at all.
        EXPECT_EQ(player.Texts("likeCountLabel"), std::vector<std::string>(isShown, reply)) << reply;
    }
}

TEST(RoomEditor, AMaterialWindowOffersWhatSuitsItsSurfaceAndTheRank) {
    Decorator player;
    using enum RoomSurface;
    const auto row = [](int id, RoomSurface type, int rank) {
        return RoomMaterialDataRow{.materialID = id, .type = type, .unlockRank = rank};
    };
    // Replaces the catalogue with four rows, so the lists below can be told in full. ALL suits
    // each surface, and unlockRank is the worst rank that may use the row.
    Service<RoomAssets>().materials.data = {row(0, ALL, 1), row(1, FLOOR, 50), row(2, WALL, 45), row(3, WALL, 50)};
    RoomMaterialEditManager& surfaces = *RoomMaterialEditManager::Instance();
    const auto listed = [&](const std::string& tab, Ref<RoomMaterialDataManager> window) {
        player.Press("buttonRoot/" + tab + "/button");
        // A single title means that the window of the tab used before has closed.
        EXPECT_EQ(player.Texts("RoomMaterialDataManager/title").size(), 1u);
        std::vector<int> ids;
        for (const RoomMaterialData& entry : window->_data) ids.push_back(entry.materialID);
        return ids;
    };
    EXPECT_FALSE(player.IsShown("buttonRoot"));
    player.Press("materialButton");
    EXPECT_EQ(listed("wall", surfaces.wall), (std::vector{0, 3}));
    // The waku window lists the rows of the other surfaces too, and even row 2, which the rank
    // still keeps out of the wall window.
    EXPECT_EQ(listed("waku", surfaces.waku), (std::vector{0, 1, 2, 3}));
    // The rank is changed in the live save with no restart, and the next press on the tab already
    // uses it. Being equal is enough here: rank 45 unlocks the row for 45.
    player.Save().playerData.currentRank = 45;
    EXPECT_EQ(listed("wall", surfaces.wall), (std::vector{0, 2, 3}));
    EXPECT_EQ(listed("floor", surfaces.floor), (std::vector{0, 1}));

    player.Wait(0.3);
    player.Key("Escape");
    EXPECT_FALSE(player.IsShown("buttonRoot"));
    player.Press("materialButton");
    // The last tab, floor, is remembered after Escape has closed the buttons, and comes back when
    // they are opened again.
    EXPECT_EQ(surfaces.currentMode, FLOOR);
}

}  // namespace
