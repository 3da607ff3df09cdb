#include <gmock/gmock.h>

#include "foundation/scenes/SceneName.h"
#include "online/api/APIManager.h"
#include "support/Online.h"
#include "support/RawPort.h"
#include "support/ScriptedHttp.h"

namespace {

/// How far from a bound of the game's patience a test looks.
constexpr double margin = 0.5;

/// The control can't be pressed while a request waits, nor half a second before the request gives up after `patience`
/// seconds, and can half a second after.
void WaitsThenGivesBack(Player& player, std::string_view control, double patience = APIManager::longestSilence) {
    if (patience > margin) {
        player.Wait(patience - margin);
        EXPECT_FALSE(player.CanPress(control)) << control;
    }
    player.WaitFor(control, 2 * margin);
}

/// What a server does to the request that it is sent first, and how long the game waits for its end.
struct Fault {
    enum { Silence, Drip, Failure } kind;
    double patience;
};
constexpr Fault faults[] = {
    {Fault::Silence, APIManager::longestSilence}, {Fault::Drip, APIManager::longestRequest}, {Fault::Failure, 0}};

/// A loopback server that does one fault to its first connection, and stays silent on the others. It must outlive the
/// game that it serves.
class FaultyServer {
public:
    explicit FaultyServer(Fault fault) {
        if (fault.kind == Fault::Drip) dripping = port.Drip();
        if (fault.kind == Fault::Failure) failing = port.Answer("HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops");
    }
    FaultyServer(const FaultyServer&) = delete;
    FaultyServer& operator=(const FaultyServer&) = delete;
    ~FaultyServer() { port.Stop(); }

    PlayerOptions Options() const { return {.serverUrl = port.url + "api/"}; }

private:
    const RawPort port;
    std::future<void> dripping;
    std::future<std::string> failing;
};

/// A server that takes every connection and never says a word.
class SilentServer : public testing::Test {
protected:
    PlayerOptions Options() const { return {.serverUrl = port.url + "api/"}; }

    /// A veteran far enough for the board, in the stream once the request for the server's time has given up and said
    /// so.
    Player Streaming() const {
        Player player = Veteran({.currentRank = 46}, Options());
        EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
        return player;
    }

    const RawPort port;
};

TEST_F(SilentServer, TheStreamStartsWithoutTheServersTimeAndSaysSo) {
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.patience);
        const FaultyServer server(fault);
        Player player = VeteranAtTitle({}, server.Options());
        player.PressStart();
        if (fault.patience > margin) {
            player.Wait(fault.patience - margin);
            EXPECT_FALSE(player.CanPress("menu/settings"));
            EXPECT_FALSE(player.IsShown("MessageViewManager/closeButton"));
        }
        EXPECT_EQ(TakeMessage(player), "We couldn't get through to the server. Check your connection and try again.");
        EXPECT_THAT(player.Log(), testing::Contains("取得失敗"));
        EXPECT_TRUE(player.CanPress("tapArea"));
        EXPECT_TRUE(player.CanPress("menu/settings"));
        EXPECT_FALSE(player.IsShown("LoginBonusManager/getButton")) << "a later bonus waits for the server";
    }
}

TEST_F(SilentServer, ANewPlayerIsToldAndBeginsAllTheSame) {
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.patience);
        const FaultyServer server(fault);
        Player player(server.Options());
        player.PressStart();
        WaitsThenGivesBack(player, "MessageViewManager/closeButton", fault.patience);
        EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
        player.Press("adPersonalizedSettingButton");
        player.Press("LoginBonusManager/getButton");
        EXPECT_EQ(player.Save().playerData.premiumMoney, 100);
        player.WaitFor("TutorialManager/closeButton");
    }
}

TEST_F(SilentServer, AWindowThatWaitsForThePlayerIsNeverUnderTheVeil) {
    // A new player's consent, the offline reward, and a visit's failure that is told in the stream.
    {
        Player player(Options());
        player.PressStart();
        player.Wait(1);
        EXPECT_TRUE(player.CanPress("adPersonalizedSettingButton"));
    }
    {
        Player player = VeteranAtTitle({.currentStage = 25}, Options());
        player.Restart(3 * 3600);
        player.PressStart();
        player.Wait(1);
        EXPECT_TRUE(player.CanPress("RewardManager/getButton"));
    }
    {
        // A return to the window asks for the time again while the board offers a visit.
        Player player = Streaming();
        ScriptedHttp& http = ScriptedHttp::Install(player);
        http.Answer("reg", "5");
        http.Answer("getranking", ListReply({{.id = 7}}));
        http.Answer("getplayerrank", "2");
        OpenBoard(player);
        player.Press("WorldStreamerDataManager/Cell 0/roomButton");
        player.Focus(false);
        player.Focus(true);
        player.Wait(1);
        EXPECT_THAT(http.Sent("getnow"), testing::SizeIs(1));
        EXPECT_TRUE(APIManager::Instance()->isWebRequest);
        EXPECT_TRUE(player.CanPress("roomMoveEnterButton"));
    }
    Player player = Streaming();
    ScriptedHttp& http = ScriptedHttp::Install(player);
    http.Answer("reg", "5");
    http.Answer("getranking", ListReply({{.id = 7}}));
    http.Answer("getplayerrank", "2");
    http.Answer("getuser", "error");
    OpenBoard(player);
    EnterRoom(player);
    player.WaitForScene(SceneName::GameScene);
    player.Wait(1);
    EXPECT_THAT(http.Sent("getnow"), testing::SizeIs(1));
    EXPECT_TRUE(APIManager::Instance()->isWebRequest) << "the stream waits for the time";
    EXPECT_TRUE(player.CanPress("MessageViewManager/closeButton"));
    EXPECT_EQ(player.Text("MessageViewManager/messageLabel"), SystemWords("online.error"));
}

TEST_F(SilentServer, TheBoardSaysItFailedAndStaysClosed) {
    Player player = Streaming();
    player.Press("menu/ranking");
    WaitsThenGivesBack(player, "MessageViewManager/closeButton");
    EXPECT_EQ(TakeMessage(player), SystemWords("online.error"));
    EXPECT_FALSE(player.IsShown("WorldStreamerDataMaster/closeButton"));
    EXPECT_TRUE(player.CanPress("menu/ranking"));
}

TEST_F(SilentServer, TheEditorGoesOnWithoutItsLikes) {
    Player player = Streaming();
    player.Save().serverData.id = 5;
    player.Press("menu/editor");
    player.WaitForScene(SceneName::EditScene);
    WaitsThenGivesBack(player, "back");
    EXPECT_FALSE(player.IsShown("likeCountLabel"));
    player.Press("back");
    player.WaitForScene(SceneName::GameScene);
}

TEST_F(SilentServer, AVisitGivesBackItsWayHome) {
    for (const std::string silentCall : {"getuser", "getlike", "regmove"}) {
        Player player = Streaming();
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
            player.Wait(APIManager::longestSilence - margin);
            EXPECT_EQ(player.SceneName(), SceneName::UserRoomScene);
            EXPECT_THAT(http.Sent("regmove"), testing::SizeIs(1));
            player.Wait(2 * margin);
            EXPECT_EQ(player.SceneName(), SceneName::GameScene);
        }
    }
}

}  // namespace
