/*
 * Runs a visit from the start of the scene to the way back. `Start` applies the save's settings
 * and look and requests the snapshot; `ShowRoom` builds the room from it and enters the loop of
 * `GetLike`, `LoadMoveData` and `Replay`. That loop ends at the first unreadable reply or at a
 * draw other than 0. Leaving goes through `ChangeGameScene`, which may upload the walk before
 * `ChangeScene` saves and loads.
 */
#include "online/visit/RoomPreview.h"

#include "career/battle/BattleMessage.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/SceneName.h"
#include "foundation/ui/MessageViewManager.h"
#include "foundation/ui/SettingUIManager.h"
#include "online/ads/ADManager.h"
#include "online/api/APIManager.h"
#include "online/api/Replies.h"
#include "online/visit/MoveRecorder.h"
#include "online/visit/RoomInfoManager.h"
#include "platform/animation/CharacterAnimator.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/Saturate.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/materials/RoomMaterialEditManager.h"
#include "stream/avatar/CharacterChangeModel.h"
#include "stream/avatar/StreamerDataMaster.h"

namespace {

/// A walk of up to this many samples isn't worth uploading.
constexpr int shortWalk = 30;
constexpr int visitsPerAdvert = 5;

APIManager& Api() {
    return *APIManager::Instance();
}
VQJSaveDataMaanger& Saves() {
    return *VQJSaveDataMaanger::Instance();
}
void ShowMessage(const SystemTextDataRow& text) {
    MessageViewManager::Instance()->ShowMessage(text);
}

}  // namespace

void RoomPreview::Start() {
    Saves().Load();
    Saves().UpdateLang(Saves().GetLang());
    SettingUIManager::Instance()->ApplaySaveDataToUI();
    if (ADManager::Find()) ADManager::HideBanner();
    // The default look needs no change of model.
    if (Saves().GetSkinID() != PlayerSaveData::defaultSkin) modelChange->ChangeModel(Saves().GetSkinID());
    LoadUserData();
    // Counts of 0, 5, 10 and so on bring an advert.
    if (Saves().data.trophyData.inUserRoomCount % visitsPerAdvert == 0) {
        Log::Debug("広告表示");
        ADManager::ShowInterstitial();
    }
}

// The snapshot stays in `loadData`. If it can't be read, the failure is shown and the player is
// sent back the same way as by the button.
void RoomPreview::LoadUserData() {
    Run(Api().GetUserAsync(), [this] {
        loadData = replies::ReadSnapshot(Api().result);
        if (loadData) return ShowRoom(*loadData);
        if (Api().result != APIManager::RES_MAINTENANCE) Log::Debug("読み込み失敗");
        Api().ShowFailure();
        ChangeGameScene();
    });
}

void RoomPreview::ShowRoom(const ServerSaveData& room) {
    KardosetSettingData::Instance()->LoadServerSaveData(room);
    RoomMaterialEditManager::Instance()->LoadServerSaveData(room);
    chNameLabel->text = replies::ShownName(APIManager::GetEncText(room.streamerName));
    ShowOwner(room);
    // This announces the player, not the owner; without a channel name the notice uses its
    // nameless text.
    RoomInfoManager::Instance()->EnterRoom(Saves().GetChannelName().value_or(""));
    GetLike();
}

void RoomPreview::ShowOwner(const ServerSaveData& room) {
    modelChangeTarget->ChangeModel(room.streamerID);
    message->SetIcon(FindStreamerOrDefault(room.streamerID)->streamerIcon);
    message->defaultText = replies::ShownMessage(APIManager::GetEncText(room.message));
    // A position of exactly zero counts as none: the owner then stays where the scene put the
    // character, and the stored rotation is ignored too.
    if (room.playerPosData.position == Vec3(0)) return;
    SceneObject& owner = modelChangeTarget->characterAnimator->Object();
    owner.SetPosition(room.playerPosData.position);
    owner.SetEulerAngles(room.playerPosData.rotation);
}

// An unreadable count leaves the label alone and ends the loop without a message.
void RoomPreview::GetLike() {
    Run(Api().GetLike(), [this] {
        const std::optional<int> likes = replies::ReadCount(Api().result);
        if (!likes) return;
        likeCountLabel->text = std::to_string(*likes);
        // The upper bound is excluded, so the draw is 0, 1 or 2.
        const int draw = Service<Random>().Int(0, 3);
        Log::Debug("{}", draw);
        if (draw == 0) LoadMoveData();
    });
}

void RoomPreview::LoadMoveData() {
    const int delay = Service<Random>().Int(2, 20);
    // The reply is copied into the delayed call, because `result` is shared and another request,
    // such as a like, may replace it during the delay of 2 to 19.
    Run(Api().GetMoveLog(), [this, delay] { After(delay, [this, reply = Api().result] { Replay(reply); }); });
}

void RoomPreview::Replay(const std::string& reply) {
    // A reply is logged before it is read, so that one that can't be read is seen.
    if (reply != APIManager::RES_ERROR && reply != APIManager::RES_MAINTENANCE) Log::Debug("{}", reply);
    const std::optional<MoveRecorderServerData> log = replies::ReadMoveLog(reply);
    if (!log) return Log::Debug("移動ログ取得失敗");
    // `Load` ignores the log if the ghost is busy or gone, but the loop goes on either way.
    MoveRecorder::Instance()->Load(*log);
    GetLike();
}

// A repeated like gets the success message without a new request, and an unregistered player gets
// the error without one.
void RoomPreview::SetLike() {
    if (isSendLike) return ShowMessage(Api().likeComplateText);
    if (Saves().data.serverData.id == APIManager::unregistered) return ShowMessage(Api().errorText);
    Run(Api().SetLike(), [this] {
        if (Api().HasFailed()) return ShowMessage(Api().errorText);
        ShowMessage(Api().likeComplateText);
        CountOwnLike();
        // Set only after success, so a failed like can be tried again.
        isSendLike = true;
    });
}

// Starts from the number on the label, which saves a request. If no count has arrived there yet,
// nothing changes.
void RoomPreview::CountOwnLike() {
    std::optional<int> likes = replies::ReadCount(likeCountLabel->text);
    if (!likes) return;
    CountUp(*likes);
    likeCountLabel->text = std::to_string(*likes);
}

void RoomPreview::ChangeGameScene() {
    Service<AudioManager>().Restart("ClickSE");
    const ServerData& ids = Saves().data.serverData;
    // The upload is skipped in the player's own room and for short walks: 30 samples are dropped,
    // 31 are sent.
    if (ids.roomTargetID == ids.id || MoveRecorder::Instance()->cnt <= shortWalk) return ChangeScene();
    // The scene changes whatever the reply, so a failed upload doesn't hold the player in the
    // room.
    Run(Api().SavePlayerMoveLog(), [this] { ChangeScene(); });
}

void RoomPreview::ChangeScene() {
    // Comes before `Save`, so that the saved data includes this visit's play time.
    Saves().UpdateTotalPlayTime();
    Saves().Save();
    loadingCanvas->SetOpen(true);
    // Waiting a frame lets the loading canvas appear before loading begins.
    NextFrame([] { Service<SceneLoader>().LoadAsync(SceneName::GameScene); });
}
