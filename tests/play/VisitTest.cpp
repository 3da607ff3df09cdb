/*
 * Tests visits to other players' rooms, once against a real server process with three players and
 * otherwise against scripted replies. A visit opens the ranking board, enters the first room,
 * loads its snapshot, and then runs a loop that asks for likes and sometimes for a move log, which
 * a ghost walks. The visitor's own steps are recorded meanwhile and uploaded on leaving. Most
 * fixture tests set the replies they need before calling Enter, because the requests begin there.
 */
#include <gmock/gmock.h>

#include "content/rooms/RoomLayout.h"
#include "foundation/scenes/SceneName.h"
#include "online/api/Replies.h"
#include "online/ranking/WorldStreamerDataManager.h"
#include "online/ranking/WorldStreamerDataView.h"
#include "online/visit/MoveRecorder.h"
#include "online/visit/RoomPreview.h"
#include "platform/scripting/WalkingCharacter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "stream/avatar/CharacterChangeModel.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "support/Decorator.h"
#include "support/Online.h"
#include "support/ScriptedHttp.h"
#include "support/ServerProcess.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Searched for on each call, because a scene change replaces the object and a stored reference
// would dangle.
RoomPreview& Preview() {
    return *Service<Scene>().Root().GetInChildren<RoomPreview>();
}
SceneObject& Visitor() {
    return Preview().modelChange->Object();
}
SceneObject& Owner() {
    return Preview().modelChangeTarget->Object();
}
MoveRecorder& Recorder() {
    return *MoveRecorder::Instance();
}
// The character does not exist before the first replay, so the pointer is tested before its state.
bool IsGhostThere() {
    return Recorder().moveChara && Recorder().moveChara->Object().IsActive();
}
// Needs a ghost: the tests wait for IsGhostThere before they ask for its place.
Vec3 GhostPosition() {
    return Recorder().moveChara->Object().Position();
}
std::vector<std::string> Notices(Player& player) {
    return player.Texts("RoomInfoText/label");
}

std::string LogReply(std::vector<MoveRecorderData> samples) {
    return MoveLogReply({2, ToBytes("Ren"), std::move(samples)});
}

TEST(Visits, TwoPlayersShareARoomAndALaterVisitorSeesTheGhost) {
    const TempFolder folder;
    // Declared after the folder and so destroyed before it: the server is gone when the folder
    // that holds its database goes.
    const ServerProcess server({"--db", folder.Path() / "server.db"});
    // The server goes by the real date, so the devices are ahead of it: no login bonus gets in the way.
    const auto device = [&server](std::uint64_t seed, int lang = language::english) {
        return PlayerOptions{
            .language = lang, .seed = seed, .start = "2100-03-01T12:00:00", .serverUrl = server.BaseUrl()};
    };
    // The message, the spot and the four materials are all distinct values, so Ben's view of the
    // room can be checked against each.
    const auto profile = [](VQJSaveData& save) {
        save.playerData.message = "ようこそ!";
        save.playerPosData = {0, {0.5f, room::floorY, -1.5f}, {0, 20, 0}};
        save.roomSaveDataList[0].roomMatData = {2, 3, 4, 5};
    };
    Decorator anna({.channelName = "アンナ", .view = 1e6, .currentRank = 46, .skinID = 2, .edit = profile},
                   Decorator::Catalogue::Real, device(1));
    anna.PlaceAt(1, {-0.8f, room::floorY, -2.5f});
    anna.Leave();
    // A copy of what was stored when she left, to compare with the piece that Ben's room builds
    // from the server's data.
    const RoomSaveData piece = anna.StoredSave().roomSaveDataList[0].roomData.at(0);
    anna.WaitFor("menu/ranking");
    OpenBoard(anna);
    anna.Press("WorldStreamerDataMaster/closeButton");

    Player ben = OnlinePlayer({.channelName = "Ben"}, device(2));
    OpenBoard(ben);
    EXPECT_EQ(ben.Text("WorldStreamerDataManager/Cell 0/nameLabel"), "アンナ");
    const ScrollList& board = *Service<Scene>().Root().GetInChildren<WorldStreamerDataManager>()->scroller;
    EXPECT_EQ(static_cast<const WorldStreamerDataView&>(*board.ActiveCells().front()).icon->sprite,
              FindStreamerOrDefault(2)->streamerIcon);
    EXPECT_EQ(ben.Text("playerRankText"), "目前排名2第");
    EnterRoom(ben);
    ben.Wait(0.5);
    EXPECT_EQ(ben.Text("chNameLabel"), "アンナ");
    EXPECT_THAT(Notices(ben), ElementsAre("[12:00]Ben has entered the room"));
    // The last of the four materials stands for the set: 5 arrives only if the order was kept on
    // the way.
    EXPECT_EQ(Preview().loadData->roomMatData.roofMaterialID, 5);
    const auto& pieces = KardosetSettingData::Instance()->placer->createRoot->Children();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->Position(), piece.position);
    EXPECT_LT(glm::distance(Owner().Position(), Vec3(0.5f, room::floorY, -1.5f)), 1e-4f);
    EXPECT_NEAR(Owner().EulerAngles().y, 20, 0.01);

    EXPECT_FALSE(ben.IsShown("BattleMessage/label"));
    // The owner speaks when the visitor is near, so Ben walks up to her, reads the message and
    // walks back until it is gone.
    ben.Key("W", 1.2);
    ben.Wait(1);
    EXPECT_EQ(ben.Text("BattleMessage/label"), "ようこそ!");
    ben.Key("S", 1.2);
    EXPECT_FALSE(ben.IsShown("BattleMessage/label"));

    EXPECT_EQ(ben.Text("likeCountLabel"), "0");
    ben.Press("likeButton");
    EXPECT_EQ(TakeMessage(ben), SystemWords("online.liked"));
    EXPECT_EQ(ben.Text("likeCountLabel"), "1");
    // One more than thirty, the least that is uploaded; without it Cleo would have no ghost to
    // see.
    WalkSamples(ben, 31);
    LeaveRoom(ben);
    // The visited room was shown through the same classes as one's own, so Ben's save must have
    // taken over neither its furniture nor its roof.
    EXPECT_THAT(ben.StoredSave().roomSaveDataList[0].roomData, IsEmpty());
    EXPECT_EQ(ben.StoredSave().roomSaveDataList[0].roomMatData.roofMaterialID, 0);

    anna.Enter();
    anna.Wait(0.5);
    EXPECT_EQ(anna.Text("likeCountLabel"), "1");

    Player cleo = OnlinePlayer({}, device(3, language::japanese));
    OpenBoard(cleo);
    EnterRoom(cleo);
    RigLikeLoop(true);
    cleo.WaitUntil(IsGhostThere, 20);
    cleo.Wait(0.5);
    // Cleo's own entry may still be on the list, so the ghost's notice only has to be among them.
    // At the end its leaving is the one notice left.
    EXPECT_THAT(Notices(cleo), Contains("[12:00]Benさんが入室しました"));
    EXPECT_EQ(cleo.Text("likeCountLabel"), "1");
    cleo.WaitUntil([] { return !IsGhostThere(); }, 60);
    cleo.Wait(0.5);
    EXPECT_THAT(Notices(cleo), ElementsAre("[12:00]Benさんが退室しました"));
}

/// A visit to room 7, which the test serves.
class Visit : public testing::Test {
protected:
    Visit() {
        http.Answer("getranking", ListReply({{.id = 7}}));
        http.Answer("getuser", SnapshotReply({.streamerName = ToBytes("Mika")}));
        http.Answer("getlike", "12");
        http.Answer("setlike", "fine");
    }

    // Opens the board and enters the room, with the loop set by fetchesLog to ask for a move log
    // or not. The frames at the end let the scripted replies arrive.
    void Enter(bool fetchesLog = false) {
        // Every fifth visit begins with an advert.
        player.Save().trophyData.inUserRoomCount = 0;
        OpenBoard(player);
        EnterRoom(player);
        RigLikeLoop(fetchesLog);
        player.Frames(3);
    }
    std::string Like() {
        player.Press("likeButton");
        return TakeMessage(player);
    }

    // The order of these two members matters: the scripted replies are installed into a player
    // that must already exist. Both are ready when the constructor body sets the answers.
    Player player = OnlinePlayer();
    ScriptedHttp& http = ScriptedHttp::Install(player);
};

TEST_F(Visit, ARoomThatCannotBeLoadedSendsTheVisitorHomeAndSaysWhy) {
    for (const std::string reply : {"error", "maintenance", "bm90IGEgcm9vbQ=="}) {
        // The snapshot is held back until the visitor is in the scene, so the bad reply arrives
        // there and not during the change of scenes.
        http.Hang("getuser");
        Enter();
        http.Answer("getuser", reply);
        player.WaitForScene(SceneName::GameScene);
        // Maintenance has words of its own; the other two replies, one of them not an error word
        // at all, end in the general error.
        EXPECT_EQ(TakeMessage(player), SystemWords(reply == "maintenance" ? "online.maintenance" : "online.error"));
        player.WaitFor("menu/ranking");
    }
    // A room that failed to load must not go on to ask for its likes.
    EXPECT_THAT(http.Sent("getlike"), IsEmpty());
}

TEST_F(Visit, GoingHomeCoversTheRoomAndKeepsTheTimeSpentInIt) {
    Enter();
    const float playedBefore = player.StoredSave().dateTimeData.totalPlayTime;
    player.Wait(10);
    player.Press("back");
    int coveredFrames = 0;
    // Looks at each frame between the press and the change of scene, since a single uncovered one
    // would let the room flash up.
    while (player.SceneName() == SceneName::UserRoomScene) {
        EXPECT_TRUE(player.IsShown("loadingCanvas/spinner")) << coveredFrames;
        ++coveredFrames;
        player.Frames(1);
    }
    // Guards the loop: had the scene changed at once, nothing would have been checked.
    EXPECT_GT(coveredFrames, 0);
    EXPECT_GE(player.StoredSave().dateTimeData.totalPlayTime, playedBefore + 10);
}

TEST_F(Visit, NothingInASnapshotCanBreakTheScene) {
    // Finite, but close to the float limit of about 3.4e38, so a square or a sum of such values
    // overflows to infinity.
    const Vec3 absurd{3e38f, -3e38f, 3e38f};
    // An unknown streamer, a name with a byte that is not UTF-8, a message of 100,000 lead bytes
    // without a continuation, materials outside any list and pieces with odd ids or places. The
    // name comes out as the replacement character, a space for the line break, and the A.
    http.Answer("getuser", SnapshotReply({.streamerID = 123456,
                                          .streamerName = {0xFF, '\n', 'A'},
                                          .message = Bytes(100'000, 0xC3),
                                          .playerPosData = {0, absurd, absurd},
                                          .roomMatData = {-1, 9999, -2147483647, 2147483647},
                                          .roomData = {{-5, {}, {}}, {1, absurd, absurd}}}));
    Enter();
    EXPECT_EQ(player.Text("chNameLabel"), "\uFFFD A");
    const Vec3 start = Visitor().Position();
    player.Key("W", 1);
    // The visitor still walks, so the absurd places have not spread into the movement.
    EXPECT_GT(glm::distance(start, Visitor().Position()), 1);
    player.Capture();
    LeaveRoom(player);
}

TEST_F(Visit, AnOwnerWithoutASpotOrAMessageStaysPutAndSaysNothing) {
    Enter();
    EXPECT_EQ(Owner().Position(), room::avatarSpot.position);
    player.Key("W", 1.2);
    // Shows that the visitor really stands close to the owner; otherwise the silence checked next
    // could be due to the distance.
    EXPECT_LT(glm::distance(Owner().Position(), Visitor().Position()), 1.2f);
    EXPECT_FALSE(player.IsShown("BattleMessage/label"));
}

TEST_F(Visit, FurnitureOnTheVisitorsSpotIsNoTrap) {
    Enter();
    // The spot is learned from a first visit to an empty room, then forty pieces are put exactly
    // there for the second.
    const Vec3 spot = Visitor().Position();
    LeaveRoom(player);

    ServerSaveData blocked;
    for (int id = 1; id <= 40; ++id) blocked.roomData.push_back({id, spot, {}});
    http.Answer("getuser", SnapshotReply(blocked));
    Enter();
    // Starts again from the blocked spot for each key, so the ways do not add up. One direction
    // that leads more than 1.5 units away is enough.
    const auto leadsOut = [&](const char* key) {
        Visitor().SetPosition(spot);
        player.Key(key, 1);
        return glm::distance(spot, Visitor().Position()) > 1.5f;
    };
    EXPECT_TRUE(std::ranges::any_of(std::array{"W", "A", "S", "D"}, leadsOut));
}

TEST_F(Visit, ALikeIsSentUntilOneIsAccepted) {
    Enter();
    // Without a valid id of one's own the like fails before a request is made.
    player.Save().serverData.id = -1;
    EXPECT_EQ(Like(), SystemWords("online.error"));
    EXPECT_THAT(http.Sent("setlike"), IsEmpty());

    player.Save().serverData.id = 1;
    // The server's refusal leaves the count at 12 and the like open, so a later press may try
    // again.
    http.Answer("setlike", "maintenance");
    EXPECT_EQ(Like(), SystemWords("online.error"));
    EXPECT_EQ(player.Text("likeCountLabel"), "12");

    http.Answer("setlike", "fine");
    EXPECT_EQ(Like(), SystemWords("online.liked"));
    // Once accepted, another press shows the same thanks but neither counts nor sends: 13 stays,
    // and two requests were made, the refused and the accepted one.
    EXPECT_EQ(Like(), SystemWords("online.liked"));
    EXPECT_EQ(player.Text("likeCountLabel"), "13");
    EXPECT_EQ(http.Sent("setlike").size(), 2u);
}

TEST_F(Visit, ALikeCountSaturatesAndOneThatIsNoNumberEndsTheLoop) {
    // The largest 32-bit integer: one more like must leave it there instead of wrapping to a
    // negative count.
    http.Answer("getlike", "2147483647");
    Enter();
    Like();
    EXPECT_EQ(player.Text("likeCountLabel"), "2147483647");
    LeaveRoom(player);

    http.Answer("getlike", "<html>");
    // The loop is set to fetch a log, so the missing getmove request shows that it ended at the
    // unreadable count.
    Enter(true);
    Like();
    EXPECT_EQ(player.Text("likeCountLabel"), "–");
    EXPECT_THAT(http.Sent("getmove"), IsEmpty());
}

TEST_F(Visit, OnlyAWalkOfMoreThanThirtySamplesInAnotherRoomIsUploaded) {
    Enter();
    // Exactly thirty is not more than thirty, so this walk is dropped.
    WalkSamples(player, 30);
    LeaveRoom(player);

    Enter();
    WalkSamples(player, 31);
    // Enough samples this time, but the target is made the player's own room, which is not
    // uploaded either.
    player.Save().serverData.roomTargetID = player.Save().serverData.id;
    LeaveRoom(player);
    EXPECT_THAT(http.Sent("regmove"), IsEmpty());

    Enter();
    WalkSamples(player, 60);
    // Walking on after sixty samples adds none, as the 60 in the uploaded log shows.
    player.Key("W", 1);
    // The upload is refused, and leaving the room must work all the same.
    http.Refuse("regmove");
    LeaveRoom(player);
    const std::string body = http.Sent("regmove").at(0).body;
    EXPECT_THAT(body, testing::StartsWith(R"({"userdataid":7,"targetid":1,"streamerid":-1,"log":")"));
    EXPECT_EQ(replies::ReadMoveLog(FromJson<ServerSendUserMoveLogData>(body).log).value().data.size(), 60u);
}

TEST_F(Visit, SamplesAreFlooredAndKeepTheirPauses) {
    Enter();
    player.Wait(3);
    // Floored to hundredths, 1.23456 becomes 1.23 and -1.23456 becomes -1.24, away from zero
    // because flooring goes down.
    Visitor().SetPosition({1.23456f, room::floorY, -1.23456f});
    player.Wait(1);
    // From 1.23 to 1.7 is 0.47, less than half a unit, so no third sample is taken.
    Visitor().SetPosition({1.7f, room::floorY, -1.23456f});
    player.Wait(1);
    ASSERT_EQ(Recorder().DataSize(), 2) << "half a unit is too short a step";
    EXPECT_EQ(Recorder().saveData[0].w, 0);
    EXPECT_EQ(Recorder().saveData[1].x, 1.23f);
    EXPECT_EQ(Recorder().saveData[1].z, -1.24f);
    // The pause belongs to the sample that ends it: three seconds of standing still are stored
    // with the second one.
    EXPECT_NEAR(Recorder().saveData[1].w, 3, 0.2);
}

TEST_F(Visit, TheOneGhostWalksThroughFurniturePausesLingersAndLeaves) {
    ServerSaveData cluttered;
    // Twelve pieces at x 0 and z 3, right on the straight way from x -3 to x 3 that the ghost
    // takes.
    for (int id = 0; id < 12; ++id) cluttered.roomData.push_back({id, {0, room::floorY, 3}, {}});
    http.Answer("getuser", SnapshotReply(cluttered));
    // Each sample is x, z and the pause before walking there, so the ghost waits 3.2 seconds at x
    // 3 before it turns to z 0.
    http.Answer("getmove", LogReply({{-3, 3, 0}, {3, 3, 0.5f}, {3, 0, 3.2f}}));
    Enter(true);
    // A request during the wait must not change what is replayed.
    Like();
    RigLikeLoop(true);
    player.WaitUntil(IsGhostThere, 19);
    EXPECT_EQ(GhostPosition(), Vec3(-3, -5.68f, 3));

    player.WaitUntil([] { return GhostPosition().x >= 2.5f; }, 3);
    // Just short of the pause of 3.2 seconds, so the ghost must not have turned yet.
    player.Wait(3.1);
    EXPECT_EQ(GhostPosition().z, 3);
    player.WaitUntil([] { return GhostPosition().z <= 0.5f; }, 2);
    // The ghost stays about five seconds at its last point: it is still there after 4.8 and gone
    // after 5.3.
    player.Wait(4.8);
    EXPECT_TRUE(IsGhostThere());
    player.Wait(0.5);
    EXPECT_FALSE(IsGhostThere());
    EXPECT_THAT(Notices(player), ElementsAre("[12:00]Ren has exit the room"));

    player.Wait(40);
    EXPECT_GE(http.Sent("getmove").size(), 2u);
    // Three children for the three samples of the first log; a second replay would have added
    // more.
    EXPECT_EQ(Recorder().moveCreateRoot->Children().size(), 3u) << "the second log was dropped";
    EXPECT_THAT(Notices(player), IsEmpty());
}

TEST_F(Visit, AnAbsurdLogKeepsTheGhostInTheRoomAndTheVisitGoingOn) {
    // Places far outside the room, a negative pause and one that practically never ends.
    http.Answer("getmove", LogReply({{3e38f, -3e38f, -5}, {-3e38f, 3e38f, 0}, {0, 0, 3e38f}}));
    Enter(true);
    player.WaitUntil(IsGhostThere, 20);
    EXPECT_LT(GhostPosition().x, room::halfWidth);
    player.Wait(30);
    // The endless pause comes before the third point, so half a minute later the ghost still
    // stands at the second, held back by the left wall.
    EXPECT_NEAR(GhostPosition().x, -room::halfWidth, 1.5);
    player.Capture();
    LeaveRoom(player);
}

TEST_F(Visit, AnUnreadableLogEndsTheLoop) {
    http.Answer("getmove", "AAAA");
    Enter(true);
    player.Wait(20);
    const std::vector<std::string> log = player.Log();
    const auto reply = std::ranges::find(log, "AAAA");
    EXPECT_NE(reply, log.end()) << "a reply is logged before it is read";
    // The failure is looked for from the reply onwards. If the reply were not in the log, this
    // range would be empty and the check would fail too.
    EXPECT_THAT(std::vector(reply, log.end()), Contains("移動ログ取得失敗"));
    // The loop asks for likes in each round, so a single request means that no second round began.
    EXPECT_EQ(http.Sent("getlike").size(), 1u);
    EXPECT_FALSE(IsGhostThere());
}

TEST_F(Visit, EveryFifthShowsAnAdvert) {
    // With three visits counted, the next is the fourth and has no advert, and the one after it is
    // the fifth. Enter is not used here because it sets the counter back to 0.
    player.Save().trophyData.inUserRoomCount = 3;
    for (const int adverts : {0, 1}) {
        OpenBoard(player);
        EnterRoom(player);
        EXPECT_THAT(player.Log(), Contains("広告表示").Times(adverts));
        EXPECT_EQ(player.IsShown("SampleInterstitial/view"), adverts == 1);
        if (adverts == 0) LeaveRoom(player);
    }
}

TEST_F(Visit, ARequestInFlightEndsWithItsScene) {
    http.Answer("getmove", LogReply({}));
    Enter(true);
    // Held back only after entering, so it is the next round's request that stays open when the
    // scene is left.
    http.Hang("getlike");
    player.WaitUntil([this] { return http.InFlight() == 1; }, 20);
    Preview().ChangeGameScene();
    player.WaitForScene(SceneName::GameScene);
    player.Frames(1);
    EXPECT_EQ(http.InFlight(), 0u);
    // An answer that comes too late must not disturb the game scene, which still has to show its
    // menu.
    http.Answer("getlike", "5");
    player.WaitFor("menu/ranking");
}

}  // namespace
