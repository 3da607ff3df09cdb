/*
 * Opens the online ranking board and checks what it sends, what it shows and how it copes with
 * failure. Opening runs through a chain of calls, from registering or updating through the list to
 * the player's own rank, and a failed step ends it. Calls that a test scripts get its reply, and
 * the others are answered by the game's own server, whose database the later tests damage. The
 * last tests cover the server's time at the start of the game.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "online/api/APIManager.h"
#include "server/SqlConnection.h"
#include "support/Online.h"
#include "support/ScriptedHttp.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// One ordinary row and two odd ones: a name with markup and a placeholder beside an unknown look
// and an unreadable time, then a name of 500 letters with negative numbers. Two rows claim ranking
// 9, yet the labels count 1, 2, 3 down the list.
const std::string threeRows = ListReply({
    {.id = 7, .streamerName = "Mika", .view = 1230, .streamerID = 3, .ranking = 9, .updatetime = "2026/02/28 09:07"},
    {.id = 8, .streamerName = "<b>{0}</b>", .view = 12, .streamerID = 9999, .ranking = 9, .updatetime = "yesterday"},
    {.id = 9, .streamerName = std::string(500, 'x'), .view = -1, .streamerID = -1},
});

class RankingBoard : public testing::Test {
protected:
    std::vector<std::string> Column(const std::string& label) { return player.Texts("WorldStreamerDataView/" + label); }
    bool IsOpen() { return player.IsShown("WorldStreamerDataMaster/windowTitleText"); }
    void Choose(const char* button) {
        player.Press(button);
        // Gives the reply to the mode's request time to arrive and fill the list.
        player.Frames(3);
    }

    // The player has to be declared before the server, since members are set up in this order and
    // the server is installed into the player.
    Player player = OnlinePlayer({.channelName = "Me"});
    ScriptedHttp& http = ScriptedHttp::Install(player);
};

TEST_F(RankingBoard, RegistersOnceThenUpdatesAndAgainAtOnceWhenTheServerHasForgotten) {
    OpenBoard(player);
    // The unscripted server gives the first player the ID 1. Keeping it in the save is what makes
    // the next opening an update instead of a registration.
    EXPECT_EQ(player.Save().serverData.id, 1);
    EXPECT_THAT(Column("nameLabel"), ElementsAre("Me"));
    EXPECT_EQ(player.Text("playerRankText"), "目前排名1第");
    player.Key("Escape");
    EXPECT_FALSE(IsOpen());

    OpenBoard(player);
    EXPECT_EQ(http.Sent("reg").size(), 1u);
    EXPECT_EQ(http.Sent("updateuser").size(), 1u);
    player.Key("Escape");

    // A reply of 0 to an update means that the server doesn't know the ID. The player then
    // registers within the same opening and goes on to the list with the new ID, 123.
    http.Answer("updateuser", "0");
    http.Answer("reg", "123");
    OpenBoard(player);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(player.Save().serverData.id, 123);
    EXPECT_EQ(http.Sent("reg").size(), 2u);
    // One list for each of the three openings: the second registration doesn't ask for it twice.
    EXPECT_THAT(http.Sent("getranking"), testing::SizeIs(3));
}

TEST_F(RankingBoard, EachModeHasItsOwnListTitleAndLabels) {
    // The three modes get the same rows, so a difference in the labels comes from the mode alone.
    for (const char* call : {"getranking", "newarrival", "getlikeplayer"}) http.Answer(call, threeRows);
    OpenBoard(player);
    EXPECT_EQ(player.Text("windowTitleText"), SystemWords("board.title.ranking"));
    EXPECT_THAT(Column("rankLabel"), UnorderedElementsAre("RANKING 1", "RANKING 2", "RANKING 3"));
    // The markup and the placeholder must appear as typed, and the long name is cut with an
    // ellipsis.
    EXPECT_THAT(Column("nameLabel"), UnorderedElementsAre("Mika", "<b>{0}</b>", "xxxxxxxxxxxxxxxxxxxxxxx…"));
    EXPECT_EQ(player.Text("Cell 0/viewLabel"), "查看：1.23k");
    EXPECT_TRUE(player.IsShown("WorldStreamerDataManager/Cell 1/icon")) << "an unknown look shows the default one";
    // The button of the mode on show is off, so the same list can't be asked for again.
    EXPECT_FALSE(player.CanPress("modeChangeRankButton"));

    Choose("modeChangeLikeButton");
    EXPECT_EQ(player.Text("windowTitleText"), SystemWords("board.title.liked"));
    EXPECT_EQ(http.Sent("getlikeplayer").at(0).body, R"({"targetid":1,"userid":1,"like":1})");
    EXPECT_THAT(Column("rankLabel"), IsEmpty());
    EXPECT_THAT(Column("viewLabel"), IsEmpty());

    Choose("modeChangeNewArrivalButton");
    EXPECT_EQ(player.Text("windowTitleText"), SystemWords("board.title.new"));
    EXPECT_EQ(player.Text("Cell 0/rankLabel"), "更新：2026/02/28 09:07");
    EXPECT_THAT(Column("viewLabel"), IsEmpty());
    const HttpRequest request = http.Sent("newarrival").at(0);
    // The new arrivals are asked for with a bare POST, without body or headers.
    EXPECT_TRUE(request.method == HttpRequest::Method::Post && request.body.empty() && request.headers.empty());

    Choose("modeChangeRankButton");
    EXPECT_EQ(Column("viewLabel").size(), 3u);
}

TEST(RankingBoardInJapanese, HasItsOwnSentences) {
    Player player = OnlinePlayer({}, {.language = language::japanese});
    ScriptedHttp::Install(player).Answer("getranking", threeRows);
    OpenBoard(player);
    EXPECT_EQ(player.Text("Cell 0/rankLabel"), "ランキング 1位");
    EXPECT_EQ(player.Text("Cell 0/viewLabel"), "視聴者数:1.23k");
    EXPECT_EQ(player.Text("playerRankText"), "現在 ランキング1位");
    player.Press("modeChangeNewArrivalButton");
    player.Frames(3);
    // This list isn't scripted, so the row is the player's own, stamped with the time of the
    // test's clock.
    EXPECT_EQ(player.Text("Cell 0/rankLabel"), "更新時間:2026/03/01 12:00");
}

TEST_F(RankingBoard, AFailureStopsTheOpeningAtItsStep) {
    // The order matters. While registering fails the player has no ID, so reg has to come first.
    // The first opening with getranking then registers, and updateuser is reached because an ID
    // exists by that time.
    for (const std::string call : {"reg", "getranking", "updateuser", "getplayerrank"}) {
        for (const std::string failure : {"refused", "500", "maintenance", "<html>"}) {
            // Any other text means that an update was done.
            if (call == "updateuser" && failure == "<html>") continue;
            SCOPED_TRACE(fmt::format("{} {}", call, failure));
            // The reply 500 also carries the status 500, while the others arrive with 200 and have
            // to be recognised as failures by their text.
            failure == "refused" ? http.Refuse(call) : http.Answer(call, failure, failure == "500" ? 500 : 200);
            OpenBoard(player);
            EXPECT_EQ(TakeMessage(player),
                      SystemWords(failure == "maintenance" ? "online.maintenance" : "online.error"));
            // The failing call has to be the last one sent: nothing after it in the chain may go
            // out.
            EXPECT_THAT(http.Sent().back().url, testing::HasSubstr(call));
            // Only a failed registration leaves the player without an ID, which the save writes as
            // -1.
            EXPECT_EQ(player.Save().serverData.id, call == "reg" ? -1 : 1);
            // The player's rank is asked for last, when the list is already there. Its failure
            // leaves the board open with an ellipsis for the rank, while an earlier one keeps the
            // board shut.
            ASSERT_EQ(IsOpen(), call == "getplayerrank");
            if (!IsOpen()) continue;
            EXPECT_EQ(player.Text("playerRankText"), "…");
            player.Press("WorldStreamerDataMaster/closeButton");
        }
        // Without this the call would go on failing and end the chain before the next one in the
        // list is reached.
        http.Restore(call);
    }
}

TEST_F(RankingBoard, AModeWhoseListFailsIsTakenBack) {
    http.Answer("newarrival", threeRows);
    http.Refuse("getlikeplayer");
    OpenBoard(player);
    Choose("modeChangeNewArrivalButton");
    Choose("modeChangeLikeButton");
    EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
    // The list of new arrivals was the last to load, so its title, rows and switched-off button
    // come back, and the failed mode can be tried again.
    EXPECT_EQ(player.Text("windowTitleText"), SystemWords("board.title.new"));
    EXPECT_THAT(Column("nameLabel"), Contains("Mika"));
    EXPECT_TRUE(player.CanPress("modeChangeLikeButton"));
    EXPECT_FALSE(player.CanPress("modeChangeNewArrivalButton"));
}

TEST_F(RankingBoard, AVisitNeedsConfirming) {
    http.Answer("getranking", threeRows);
    // The room's data stays away for good, so the checks at the end see what was stored on
    // entering, before any reply.
    http.Hang("getuser");
    OpenBoard(player);
    EXPECT_FALSE(player.CanPress("roomMoveEnterButton"));
    player.Sounds();
    player.Press("Cell 0/roomButton");
    EXPECT_THAT(player.Sounds(), Contains("ClickSE"));
    player.Wait(0.3);
    EXPECT_EQ(player.Text("hostName"), "Mika");
    player.Press("roomMoveCanselButton");
    // Calling off a visit leaves no target behind. The count of 1 at the end shows that it isn't
    // counted as a visit either.
    EXPECT_EQ(player.Save().serverData.roomTargetID, -1);

    EnterRoom(player, 1);
    // Row 1 is the second row, whose ID is 8. The target is the player's ID and not the place in
    // the list.
    EXPECT_EQ(player.StoredSave().serverData.roomTargetID, 8);
    EXPECT_EQ(player.StoredSave().trophyData.inUserRoomCount, 1);
}

TEST(OwnServer, StartsOverBesideADamagedDatabaseAndThePlayerRegistersAgain) {
    Player player = OnlinePlayer({.channelName = "Me"});
    OpenBoard(player);
    ASSERT_EQ(player.Save().serverData.id, 1);
    const std::filesystem::path database = player.DataFolder() / "server.db";
    // The first damage cuts the file in half. The second leaves a sound database whose players
    // table has other columns, so opening it as SQLite succeeds and the trouble lies in the
    // tables.
    const std::function<void()> damages[] = {
        [&] { resize_file(database, file_size(database) / 2); },
        [&] {
            remove(database);
            SqlConnection(database).RunScript("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT)");
        },
    };
    for (int number = 1; const std::function<void()>& damage : damages) {
        SCOPED_TRACE(number);
        std::string planted;
        // The damage is done while the game is down, between closing and starting again. The bytes
        // are read right after it, to be compared with the file set aside.
        player.Restart(0, [&] {
            damage();
            std::ifstream in(database, std::ios::binary);
            planted.assign(std::istreambuf_iterator<char>(in), {});
        });
        player.PressStart();
        player.WaitFor("menu/ranking");
        // The new database doesn't know the player, who registers again and is listed at once.
        OpenBoard(player);
        EXPECT_FALSE(player.IsShown("MessageViewManager/closeButton"));
        EXPECT_THAT(player.Texts("WorldStreamerDataView/nameLabel"), ElementsAre("Me"));
        EXPECT_FALSE(player.IsShown("WorldStreamerDataManager/empty/label"));
        // The ID is 1 again because the new database starts counting afresh.
        EXPECT_EQ(player.Save().serverData.id, 1);
        player.Press("WorldStreamerDataMaster/closeButton");

        // The number rises with each damaged file, giving server.damaged-1.db and then
        // server.damaged-2.db, so the second doesn't overwrite the first.
        const std::string aside = fmt::format("server.damaged-{}.db", number++);
        std::ifstream kept(player.DataFolder() / aside, std::ios::binary);
        // Compared inside EXPECT_TRUE, as a failing EXPECT_EQ would print two whole binary files.
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == planted) << aside << " holds another file";
    }
}

TEST(ServerTime, IsReadExactlyAndOtherwiseFallsBackToTheDevice) {
    // The reply is read as year, month, day, hour, minute and second without separators:
    // 20300102030405 is 2030/01/02 3:04:05. Text that can't be read that way gives the device's
    // time, and the reply error is logged as a failed request.
    const std::pair<const char*, const char*> cases[] = {
        {"20300102030405", "変換成功:2030/01/02 3:04:05"},
        {"maintenance", "変換失敗:2026/03/01 12:00"},
        {"error", "取得失敗"},
    };
    for (const auto& [reply, logged] : cases) {
        Player player = VeteranAtTitle();
        // Has to be in place before the start is pressed, since the time is asked for on the way
        // into the game.
        ScriptedHttp::Install(player).Answer("getnow", reply);
        player.PressStart();
        player.Frames(2);
        EXPECT_THAT(player.Log(), Contains(testing::StartsWith(logged)));
    }
}

TEST(ServerTime, WhileItHangsTheStreamGoesOnAndClosingSaves) {
    Player player = VeteranAtTitle();
    ScriptedHttp::Install(player).Hang("getnow");
    player.PressStart();
    // Stops one second short of the longest silence allowed, so the request is still pending
    // during the checks.
    player.Wait(APIManager::longestSilence - 1);
    EXPECT_FALSE(player.CanPress("tapArea"));
    player.Restart();
    // The time spent waiting counts as play time and is saved on closing. The limit of two less
    // than the silence leaves one second of slack for the start.
    EXPECT_GE(player.StoredSave().dateTimeData.totalPlayTime, APIManager::longestSilence - 2);
}

}  // namespace
