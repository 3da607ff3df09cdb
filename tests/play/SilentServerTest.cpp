#include <gmock/gmock.h>

#include "foundation/scenes/SceneName.h"
#include "online/api/APIManager.h"
#include "support/Decorator.h"
#include "support/Online.h"
#include "support/RawPort.h"
#include "support/ScriptedHttp.h"

namespace {

/// A server that takes every connection and never says a word.
class SilentServer : public testing::Test {
protected:
    PlayerOptions Options() const { return {.serverUrl = port.url + "api/"}; }

    /// The control can't be pressed while a request waits, and can once the request has given up.
    static void WaitsThenGivesBack(Player& player, std::string_view control) {
        player.Wait(1);
        EXPECT_FALSE(player.CanPress(control)) << control;
        player.WaitFor(control, APIManager::longestSilence);
    }

    const RawPort port;
};

TEST_F(SilentServer, TheStreamStartsWithoutTheServersTime) {
    Player player = VeteranAtTitle({}, Options());
    player.PressStart();
    WaitsThenGivesBack(player, "menu/settings");
    EXPECT_THAT(player.Log(), testing::Contains("取得失敗"));
    EXPECT_TRUE(player.CanPress("tapArea"));
}

TEST_F(SilentServer, TheBoardSaysItFailedAndStaysClosed) {
    Player player = OnlinePlayer({}, Options());
    player.Press("menu/ranking");
    WaitsThenGivesBack(player, "MessageViewManager/closeButton");
    EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
    EXPECT_FALSE(player.IsShown("WorldStreamerDataMaster/closeButton"));
    EXPECT_TRUE(player.CanPress("menu/ranking"));
}

TEST_F(SilentServer, TheEditorGoesOnWithoutItsLikes) {
    Decorator player({.edit = [](VQJSaveData& save) { save.serverData.id = 5; }}, Decorator::Catalogue::Boxes,
                     Options());
    WaitsThenGivesBack(player, "back");
    EXPECT_FALSE(player.IsShown("likeCountLabel"));
    player.Leave();
}

TEST_F(SilentServer, AVisitGivesBackItsWayHome) {
    for (const std::string silentCall : {"getuser", "getlike", "regmove"}) {
        Player player = OnlinePlayer({}, Options());
        ScriptedHttp& http = ScriptedHttp::Install(player);
        http.Answer("reg", "5");
        http.Answer("getranking", ListReply({{.id = 7}}));
        http.Answer("getplayerrank", "2");
        http.Answer("getuser", SnapshotReply({.streamerName = ToBytes("Mika")}));
        http.Answer("getlike", "12");
        http.Answer("getmove", "error");
        http.Restore(silentCall);
        OpenBoard(player);
        EnterRoom(player);

        if (silentCall == "getuser") {
            // A room that never comes sends the visitor home.
            player.WaitForScene(SceneName::GameScene);
            EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
        } else if (silentCall == "getlike") {
            WaitsThenGivesBack(player, "back");
            EXPECT_EQ(player.Text("chNameLabel"), "Mika");
            LeaveRoom(player);
        } else {
            // A walk long enough to upload holds the way home until the upload gives up.
            player.WaitFor("back");
            WalkSamples(player, 31);
            player.Press("back");
            player.Wait(1);
            EXPECT_EQ(player.SceneName(), SceneName::UserRoomScene);
            EXPECT_THAT(http.Sent("regmove"), testing::SizeIs(1));
            player.WaitForScene(SceneName::GameScene);
        }
    }
}

}  // namespace
