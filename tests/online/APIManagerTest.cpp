/*
 * Tests the client side of the game's server protocol against a scripted HTTP layer. A request is
 * a routine that the manager or another component runs frame by frame. Its reply ends up in the
 * manager's one shared result, which holds "error" after a failure. Since there is one slot for
 * requests, many tests check when it is taken, when it is freed, and that the overlay blocks the
 * controls meanwhile. Tests script a reply by the name of the endpoint, and Restore brings back
 * the sample server's own answer.
 */
#include "online/api/APIManager.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/kit/Kit.h"
#include "content/online/ServerClient.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/Replies.h"
#include "platform/reactive/FrameLoop.h"
#include "support/BareScene.h"
#include "support/Online.h"
#include "support/ScriptedHttp.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// The button does nothing itself. It serves to tell whether the overlay lets presses through, and
// as a component that can run a request of its own.
void AddClientAndControl(SceneObject& root) {
    AddServerClient(root);
    kit::ActionButton(root, "control", {}, {});
}

class APIManagerTest : public testing::Test {
protected:
    /// Runs the request to its end, and gives its result.
    std::string Ask(Routine request) {
        std::optional<std::string> result;
        // The result is copied inside the callback, because a later request overwrites the shared
        // one. The references stay valid, as Ask doesn't return before the callback has run.
        api.Run(std::move(request), [&] { result = api.result; });
        player.WaitUntil([&] { return result.has_value(); });
        return *result;
    }

    // The order of these fields matters: the scripted HTTP is installed into the running player,
    // and the manager exists only once the scene is built.
    Player player = InBareScene(AddClientAndControl);
    ScriptedHttp& http = ScriptedHttp::Install(player);
    APIManager& api = *APIManager::Instance();
};

TEST_F(APIManagerTest, RequestsAreExactlyAsTheProtocolHasThem) {
    player.Save().serverData = {.id = 5, .roomTargetID = -1};
    player.Save().playerData.view = 1.5;
    player.GetDevice().platform = Platform::IPhone;
    // Writes a sent request as one line: the method, the address from its last slash, the headers
    // in brackets, and the body if there is one.
    const auto wire = [this](Routine request) {
        Ask(std::move(request));
        const HttpRequest sent = http.Sent().back();
        EXPECT_TRUE(sent.url.starts_with(api.HOST_HON + "wzq/Wzqapi/"));
        std::string text =
            (sent.method == HttpRequest::Method::Get ? "GET " : "POST ") + sent.url.substr(sent.url.rfind('/'));
        for (const auto& [name, value] : sent.headers) text += fmt::format(" [{}: {}]", name, value);
        return sent.body.empty() ? text : text + " " + sent.body;
    };
    const std::string json = " [Content-Type: application/json]";
    // The query value stays empty here and the number travels in the body.
    EXPECT_EQ(wire(api.GetPlayerRankAsync()), R"(POST /getplayerrank?view= {"view":1.5})");
    EXPECT_EQ(wire(api.GetUserAsync()), "GET /getuser?targetid=-1" + json);
    EXPECT_EQ(wire(api.GetLike()), "POST /getlike" + json + R"( {"targetid":-1,"userid":5,"like":1})");
    EXPECT_EQ(wire(api.SetLike()), "POST /setlike" + json + R"( {"targetid":-1,"userid":5,"like":1})");
    EXPECT_EQ(wire(api.GetMoveLog()), "POST /getmove" + json + R"( {"targetid":-1,"userdataid":5})");
    EXPECT_EQ(wire(api.GetTimeAsync()), "GET /getnow?p=ios");
    EXPECT_EQ(wire(api.GetRefAsync()), "POST /getref");
    EXPECT_THAT(wire(api.SavePlayerData()), testing::StartsWith("POST /reg" + json + R"( {"id":-1,"guid":")"));
    EXPECT_THAT(wire(api.SavePlayerDataUpdate()), testing::StartsWith("POST /updateuser" + json + R"( {"id":5,)"));

    std::vector<std::string> members;
    // The ordered variant keeps the members as they were sent. The plain JSON type would sort them
    // by name and hide a change of order.
    const auto profile = nlohmann::ordered_json::parse(http.Sent().back().body);
    for (const auto& member : profile.items()) members.push_back(member.key());
    EXPECT_THAT(members, ElementsAre("id", "guid", "view", "streamerName", "streamerID", "message", "userdata",
                                     "playTime", "appVer"));
}

TEST_F(APIManagerTest, ASceneWithoutTheBoardOrTheRecorderAsksForTheRankingAndUploadsNoWalk) {
    player.Save().playerData.channelName = "Mika";
    Ask(api.GetRankingAsync());
    EXPECT_THAT(http.Sent().back().url, EndsWith("/getranking"));

    Ask(api.SavePlayerMoveLog());
    const auto upload = nlohmann::json::parse(http.Sent().back().body);
    // The walk is a text inside the JSON body, packed in its own format, so it takes a second
    // reader.
    const MoveRecorderServerData walk = replies::ReadMoveLog(upload.at("log").get<std::string>()).value();
    EXPECT_EQ(ToText(walk.name), "Mika");
    EXPECT_TRUE(walk.data.empty());
}

TEST_F(APIManagerTest, ARoomComesBackFromTheServerUnchanged) {
    VQJSaveData& save = player.Save();
    save.playerData.channelName = "みかの部屋";
    // The values from here on are the awkward ones: a missing message, an infinite number and
    // floats with many digits. Each must survive the trip.
    save.playerData.message.reset();
    save.playerData.view = INFINITY;
    save.playerPosData.position = {1.2345678f, -5.68f, 2};
    save.roomSaveDataList[0].roomData = {{3, {1.1f, -5.7f, 0}, {0, 90, 0}}};
    const std::string uploaded = VQJSaveDataMaanger::Instance()->GetSaveJson();
    // Everything beyond ASCII must be escaped or encoded, even with a Japanese name in the save.
    EXPECT_TRUE(std::ranges::all_of(uploaded, [](unsigned char c) { return c < 0x80; }));

    // The reply to the first upload is the new id. Setting it as the target makes the next request
    // fetch this same room.
    save.serverData.roomTargetID = std::stoi(Ask(api.SavePlayerData()));
    const ServerSaveData room = replies::ReadSnapshot(Ask(api.GetUserAsync())).value();
    EXPECT_EQ(ToJson(room), uploaded);
    EXPECT_EQ(APIManager::GetEncText(room.streamerName), "みかの部屋");
    EXPECT_EQ(room.playerPosData.position, save.playerPosData.position);
    EXPECT_EQ(room.roomData.at(0).roomItemID, 3);
    // The guid is sent with the profile but mustn't show up in the log.
    EXPECT_THAT(player.Log(), testing::Each(testing::Not(testing::HasSubstr(*save.playerData.guid))));
}

TEST_F(APIManagerTest, TheGamesOwnServerFollowsTheDeviceClock) {
    // Three days back and 65 seconds forward from noon on 1 March gives 12:01:05 on 26 February.
    player.Skip(-3 * 86400 + 65);
    EXPECT_EQ(Ask(api.GetTimeAsync()), "20260226120105");
    EXPECT_THAT(http.Sent().back().url, EndsWith("getnow?p=pc"));
}

TEST_F(APIManagerTest, OneRequestRunsAtATimeBehindTheOverlay) {
    http.Hang("getuser");
    std::string first;
    api.Run(api.GetUserAsync(), [&] { first = api.result; });
    player.Frames(5);
    EXPECT_FALSE(player.CanPress("control"));
    EXPECT_FALSE(player.IsShown("loadingCanvas/spinner")) << "a quick request shouldn't flash";

    // The slot is taken, so the second request fails without being sent, and the count stays at
    // one.
    EXPECT_EQ(Ask(api.GetLike()), "error");
    EXPECT_EQ(http.Sent().size(), 1u);
    // One second short of the limit the first request is still alive, and by now the spinner is
    // visible.
    player.Wait(APIManager::longestSilence - 1);
    EXPECT_FALSE(player.CanPress("control"));
    EXPECT_TRUE(player.IsShown("loadingCanvas/spinner"));

    http.Answer("getuser", "the room");
    player.Frames(1);
    EXPECT_EQ(first, "the room");
    EXPECT_TRUE(player.CanPress("control"));
}

TEST_F(APIManagerTest, AServerThatKeepsItWaitingFailsTheRequestAsTheNetworkWould) {
    // A window that stops the game's time doesn't stop the wait.
    Service<FrameLoop>().timeScale = 0;
    for (const bool isTrickling : {false, true}) {
        // A hanging server sends nothing and meets the limit on silence. A trickling one keeps
        // sending, so only the limit on the whole request can end it.
        isTrickling ? http.Trickle("getnow") : http.Hang("getnow");
        const double bound = isTrickling ? APIManager::longestRequest : APIManager::longestSilence;
        std::optional<std::string> result;
        api.Run(api.GetTimeAsync(), [&] { result = api.result; });
        // Looks 0.1 seconds before the bound and again 0.1 seconds after it, which pins the limit
        // from both sides.
        player.Wait(bound - 0.1);
        EXPECT_FALSE(result.has_value()) << bound;
        EXPECT_FALSE(player.CanPress("control"));
        player.Wait(0.2);
        EXPECT_EQ(result, "error") << bound;
        EXPECT_TRUE(player.CanPress("control"));
        EXPECT_EQ(http.InFlight(), 0u) << "it hangs up";
        EXPECT_THAT(player.Log(), Contains("ネットワークエラーです"));
    }
    http.Restore("getnow");
    // A real answer after two timeouts shows that the slot was freed.
    EXPECT_THAT(Ask(api.GetTimeAsync()), testing::MatchesRegex("[0-9]{14}"));
}

TEST_F(APIManagerTest, ACallerThatEndsGivesTheSlotBack) {
    http.Hang("getuser");
    Component& caller = *player.GetDriver().FindPressable("control");
    // The request belongs to the button and not to the manager, so destroying the button has to
    // cancel it and its callback.
    caller.Run(api.GetUserAsync(), [] { ADD_FAILURE() << "a dead caller heard its reply"; });
    caller.Object().Destroy();
    player.Frames(2);
    EXPECT_EQ(http.InFlight(), 0u);
    EXPECT_EQ(Ask(api.GetRefAsync()), "ok");
}

TEST_F(APIManagerTest, SaveAndDebugTestReportSuccessOnlyWhenThereWasOne) {
    const std::string error = api.errorText.GetText();
    const std::string maintenance = api.maintenanceText.GetText();
    const std::string success = api.regComplateText.GetText();
    // Saves once and returns the message that the player is shown for it.
    const auto saved = [this] {
        api.Save();
        return TakeMessage(player);
    };

    http.Refuse("reg");
    EXPECT_EQ(saved(), error);
    // The body is a readable id, but the status 500 makes it a failure.
    http.Answer("reg", "12", 500);
    EXPECT_EQ(saved(), error);
    http.Answer("reg", "<html>");
    EXPECT_EQ(saved(), error);
    // None of the three failures may leave an id behind, or the next save would update an account
    // that was never registered.
    EXPECT_EQ(player.Save().serverData.id, -1);
    http.Restore("reg");
    EXPECT_EQ(saved(), success);
    EXPECT_EQ(player.Save().serverData.id, 1);

    // With an id in the save, saving goes to updateuser and no longer to reg.
    EXPECT_EQ(saved(), success);
    // A zero in reply to an update means that it didn't happen.
    http.Answer("updateuser", "0");
    EXPECT_EQ(saved(), error);
    http.Answer("updateuser", "maintenance");
    EXPECT_EQ(saved(), maintenance);

    api.DebugTest();
    EXPECT_EQ(TakeMessage(player), success);
    http.Answer("getref", "maintenance");
    api.DebugTest();
    EXPECT_EQ(TakeMessage(player), maintenance);
}

}  // namespace
