/*
 * Drives a player through the ranking board and other people's rooms, and builds replies for a
 * server to give. The steps chain: `OnlinePlayer` ends where the ranking button can be pressed,
 * `OpenBoard` starts there, `EnterRoom` needs the open board, `WalkSamples` needs a room, and
 * `LeaveRoom` leads back to the stream scene.
 */
#include "support/Online.h"

#include <gtest/gtest.h>

#include "content/Texts.h"
#include "foundation/save/GameSetting.h"
#include "foundation/scenes/SceneName.h"
#include "online/api/APIManager.h"
#include "online/api/TextCipher.h"
#include "online/visit/MoveRecorder.h"
#include "platform/services/Random.h"

namespace {

void AwaitRequests(Player& player) {
    player.WaitUntil([] { return !APIManager::Instance()->isWebRequest; });
}

}  // namespace

Player OnlinePlayer(VeteranSave save, PlayerOptions options) {
    // A larger number is lowered and a smaller one kept: 100 becomes 46, 12 stays 12.
    save.currentRank = std::min(save.currentRank, 46);
    Player player = Veteran(std::move(save), std::move(options));
    player.WaitFor("menu/ranking");
    return player;
}

void OpenBoard(Player& player) {
    player.Press("menu/ranking");
    AwaitRequests(player);
    player.Wait(0.3);
}

void EnterRoom(Player& player, int row) {
    player.Press(fmt::format("WorldStreamerDataManager/Cell {}/roomButton", row));
    player.Wait(0.3);
    player.Press("roomMoveEnterButton");
    player.WaitForScene(SceneName::UserRoomScene);
}

void WalkSamples(Player& player, int count) {
    const auto samples = [] { return MoveRecorder::Instance()->cnt; };
    // The key changes after 15 steps of 0.1 seconds: steps 0 to 14 hold A, 15 to 29 hold D. The
    // cap of 2000 steps ends a walk that records nothing, and the check below then fails.
    for (int step = 0; step < 2000 && samples() < count; ++step) player.Key(step / 15 % 2 ? "D" : "A", 0.1);
    ASSERT_EQ(samples(), count);
}

void LeaveRoom(Player& player) {
    player.WaitFor("back");
    player.Press("back");
    player.WaitForScene(SceneName::GameScene);
    AwaitRequests(player);
}

std::string TakeMessage(Player& player) {
    player.WaitFor("MessageViewManager/closeButton");
    // Read before the window is closed, since `Text` fails once no match is visible.
    std::string text = player.Text("MessageViewManager/messageLabel");
    player.Wait(0.3);
    player.Press("MessageViewManager/closeButton");
    return text;
}

std::string SystemWords(std::string_view key) {
    return TextRow(key).GetText();
}

std::string ListReply(std::vector<APIData> rows) {
    return ToJson(RankingDataList{std::move(rows)});
}

std::string SnapshotReply(const ServerSaveData& room) {
    // Compressed first and then encrypted, so a reader has to decrypt before it decompresses. A
    // move log is compressed but not encrypted.
    return TextCipher::Encrypt(APIManager::CompressToString(ToJson(room)), GameSetting::API_ENC);
}

std::string MoveLogReply(const MoveRecorderServerData& log) {
    return APIManager::CompressToString(ToJson(log));
}

void RigLikeLoop(bool goesOn) {
    std::uint64_t seed = 1;
    while ((Random(seed).Int(0, 3) == 0) != goesOn) ++seed;
    // Made anew from the seed that was found, because the trial generator has already spent its
    // first draw. Whatever draws next from the service gets the rigged value.
    Service<Random>() = Random(seed);
}
