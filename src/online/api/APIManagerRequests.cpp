/*
 * Turns the save tree and the state of the scene into requests for the game server. The helpers
 * build the bodies, mostly JSON records, and the methods hand a builder to Exchange, which calls
 * it once it holds the slot and then puts the host before the path. The Trace beside each builder
 * picks what is logged. The save manager must exist by the time a builder runs.
 */
#include "foundation/save/GameSetting.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/APIManager.h"
#include "online/api/ServerRecords.h"
#include "online/api/TextCipher.h"
#include "online/ranking/WorldStreamerDataMaster.h"
#include "online/visit/MoveRecorder.h"
#include "platform/services/Http.h"

namespace {

VQJSaveDataMaanger& SaveManager() {
    return *VQJSaveDataMaanger::Instance();
}
int OwnId() {
    return SaveManager().data.serverData.id;
}
int RoomId() {
    return SaveManager().data.serverData.roomTargetID;
}

// Sets no content type; a request that needs the JSON one goes through AsJson.
HttpRequest Post(std::string_view path, std::string body = {}) {
    return {.method = HttpRequest::Method::Post, .url = std::string(path), .body = std::move(body)};
}

HttpRequest AsJson(HttpRequest request) {
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

template <class Record>
HttpRequest PostRecord(std::string_view path, const Record& record) {
    return AsJson(Post(path, ToJson(record)));
}

// The id is a parameter because a registration sends unregistered, whatever is stored, while an
// update sends the stored id.
ServerSendData Profile(int id) {
    VQJSaveDataMaanger& save = SaveManager();
    const PlayerSaveData& player = save.data.playerData;
    // The snapshot in userdata is JSON that is compressed, written as base64 and then encrypted.
    // ReadSnapshot undoes these steps in reverse, so a change to one side needs the same change on
    // the other.
    return {.id = id,
            .guid = player.guid.value_or(""),
            .view = WireNumber(player.view),
            .streamerName = player.channelName.value_or(""),
            .streamerID = player.skinID,
            .message = player.message.value_or(""),
            .userdata = TextCipher::Encrypt(APIManager::CompressToString(save.GetSaveJson()), GameSetting::API_ENC),
            .playTime = save.GetTotalPlayTime(),
            .appVer = std::string(BuildSettings::version)};
}

HttpRequest ListRequest() {
    using enum WorldStreamerDataMaster::MODE;
    // A scene without the board asks for the list that a new board shows.
    const WorldStreamerDataMaster* board = WorldStreamerDataMaster::Instance();
    switch (board ? board->mode : RANKING) {
        case RANKING: return Post(APIManager::RANKING_API);
        case NEW: return Post(APIManager::NEWARRIVAL_API);
        // Both ids are the player's own here, and like goes out with its default, 1.
        default: return PostRecord(APIManager::GET_LIKE_PLAYER, ServerLikeData{.targetid = OwnId(), .userid = OwnId()});
    }
}

ServerLikeData RoomLike() {
    return {.targetid = RoomId(), .userid = OwnId()};
}

/// A scene without the recorder has recorded no walk.
MoveRecorderServerData RecordedWalk() {
    MoveRecorder* recorder = MoveRecorder::Instance();
    return recorder ? recorder->GetData() : MoveRecorder::PlayersWalk({});
}

// The ids go by role and not by field name. For player 7 in room 12 this sends userdataid 12 and
// targetid 7, while GetMoveLog sends targetid 12 and userdataid 7.
ServerSendUserMoveLogData MoveUpload() {
    // Unlike the profile's userdata, the log is compressed and written as base64 but not
    // encrypted; ReadMoveLog expects just that.
    return {.userdataid = RoomId(),
            .targetid = OwnId(),
            .streamerid = SaveManager().GetSkinID(),
            .log = APIManager::CompressToString(ToJson(RecordedWalk()))};
}

std::string_view PlatformName() {
    switch (Service<Device>().GetPlatform()) {
        case Platform::Android: return "android";
        case Platform::IPhone: return "ios";
        default: return "pc";
    }
}

}  // namespace

Routine APIManager::SavePlayerData() {
    return Exchange([] { return PostRecord(SAVE_API, Profile(unregistered)); }, {.bodySize = true, .reply = true});
}

Routine APIManager::SavePlayerDataUpdate() {
    return Exchange([] { return PostRecord(UPDATE_API, Profile(OwnId())); }, {.bodySize = true});
}

Routine APIManager::GetRankingAsync() {
    // A failure prefix that is present switches the logging of failures on, whatever its text,
    // since Exchange tests only for its presence.
    return Exchange(ListRequest, {.failure = ""});
}

Routine APIManager::GetPlayerRankAsync() {
    // The view travels in the body, as JSON; nothing is added to the query that the path ends in.
    return Exchange([] { return Post(CURRENTRANK_API, SaveManager().GetViewJson()); }, {});
}

Routine APIManager::GetUserAsync() {
    // The room goes into the query, so for room 12 the URL ends in "?targetid=12". No method is
    // named, which leaves the default of HttpRequest.
    return Exchange([] { return AsJson({.url = fmt::format("{}?targetid={}", USER_API, RoomId())}); }, {});
}

Routine APIManager::GetLike() {
    return Exchange([] { return PostRecord(GET_LIKE, RoomLike()); }, {.bodySize = true});
}

Routine APIManager::SetLike() {
    return Exchange([] { return PostRecord(SET_LIKE, RoomLike()); }, {.bodySize = true});
}

Routine APIManager::GetMoveLog() {
    return Exchange(
        [] { return PostRecord(GET_MOVE_API, ServerGetUserMoveLogData{.targetid = RoomId(), .userdataid = OwnId()}); },
        {.failure = "[移動ログ]"});
}

Routine APIManager::SavePlayerMoveLog() {
    return Exchange([] { return PostRecord(MOVE_API, MoveUpload()); }, {.bodySize = true});
}

Routine APIManager::GetTimeAsync() {
    return Exchange([] { return HttpRequest{.url = fmt::format("{}?p={}", TIME_API, PlatformName())}; },
                    {.url = true, .failure = ""});
}

Routine APIManager::GetRefAsync() {
    return Exchange([] { return Post("wzq/Wzqapi/getref"); }, {});
}
