/*
 * Drives the ranking window as a chain of server requests, each continued in a callback that finds
 * its outcome in the shared `APIManager`. `Open` first sends the player's data, as an update or as
 * a registration; then the list is fetched, the window opened and the player's own rank asked for.
 * A mode button enters the chain at the list request. A visit goes from `ShowRoomMoveConfirm`
 * through the confirm button to `EnterRoom`.
 */
#include "online/ranking/WorldStreamerDataMaster.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/ui/ModalBaseManager.h"
#include "online/api/APIManager.h"
#include "online/api/Replies.h"
#include "online/ranking/WorldStreamerDataManager.h"
#include "platform/ui/Label.h"
#include "stream/GameManager.h"

namespace {

APIManager& Api() {
    return *APIManager::Instance();
}
ServerData& ServerIds() {
    return VQJSaveDataMaanger::Instance()->data.serverData;
}

void ReportUnusableReply() {
    if (Api().result != APIManager::RES_MAINTENANCE) Log::Debug("登録失敗");
    Api().ShowFailure();
}

}  // namespace

void WorldStreamerDataMaster::Start() {
    Subscribe(roomMoveEnterButton->clicked, [this] {
        // A click while the confirmation is closed is ignored, as `tmpData` then holds no choice
        // that waits for an answer.
        if (roomMoveConfirmView->isOpen) EnterRoom();
    });
    Subscribe(roomMoveCanselButton->clicked, [this] { roomMoveConfirmView->Close(); });
    Watch([this] { return mode; }, [this](MODE current) { UpdateTitleText(current); });

    const auto bind = [this](Button& button, MODE chosen) {
        Subscribe(button.clicked, [this, chosen] {
            mode = chosen;
            OpenGetRankingData();
        });
    };
    bind(*modeChangeRankButton, MODE::RANKING);
    bind(*modeChangeNewArrivalButton, MODE::NEW);
    bind(*modeChangeLikeButton, MODE::LIKE);
}

void WorldStreamerDataMaster::Open() {
    if (ServerIds().id == APIManager::unregistered) return Register();
    Run(Api().SavePlayerDataUpdate(), [this] { OnUpdated(); });
}

// If no registration can be taken from the reply, the chain ends here and the window isn't opened.
void WorldStreamerDataMaster::Register() {
    Run(Api().SavePlayerData(), [this] {
        if (Api().TakeRegistration()) OpenGetRankingData();
    });
}

// A failed request is told apart from a refused update: the first is shown to the player, the
// second leads to a new registration.
void WorldStreamerDataMaster::OnUpdated() {
    const APIManager& api = Api();
    Log::Debug("UPDATE={}", api.result);
    if (api.HasFailed()) return api.ShowFailure();
    if (api.result == APIManager::updateRefused) {
        // The server doesn't know the player, as when it has begun a new database. Registering again at once lists
        // the player in this opening already.
        Log::Debug("アップデート失敗");
        // Cleared before registering, so that if the registration fails too, the next `Open`
        // registers instead of repeating the refused update.
        ServerIds().id = APIManager::unregistered;
        return Register();
    }
    Log::Debug("{}", api.result);
    OpenGetRankingData();
}

void WorldStreamerDataMaster::Close() {
    modal->Close();
}

void WorldStreamerDataMaster::OpenGetRankingData() {
    Run(Api().GetRankingAsync(), [this] { OnList(); });
}

void WorldStreamerDataMaster::OnList() {
    const std::optional<RankingDataList> list = replies::ReadList(Api().result);
    if (!list) {
        // The old rows are still on show, so the mode returns to theirs.
        mode = listedMode;
        return ReportUnusableReply();
    }
    // Has to precede `CreateData`: the rows ask `ListedMode` which labels to show and what to
    // write in them.
    listedMode = mode;
    UpdateTitleText(mode);
    rankManager->Init();
    rankManager->CreateData(*list);
    modal->Open();
    GetPlayerRank();
}

void WorldStreamerDataMaster::GetPlayerRank() {
    Run(Api().GetPlayerRankAsync(), [this] { OnPlayerRank(); });
}

// The window is already open by now, so an unusable reply leaves the list in place and the rank
// text as it was.
void WorldStreamerDataMaster::OnPlayerRank() {
    const std::optional<int> rank = replies::ReadCount(Api().result);
    if (!rank) return ReportUnusableReply();
    Log::Debug("ランキング:{}", Api().result);
    playerRankText->text = InLanguage(fmt::format("現在 ランキング{0}位", *rank), fmt::format("目前排名{0}第", *rank));
}

void WorldStreamerDataMaster::ShowRoomMoveConfirm(const APIData& targetData) {
    // A copy, so the choice outlasts a reload of the list.
    tmpData = targetData;
    roomMoveConfirmView->Open();
}

void WorldStreamerDataMaster::EnterRoom() {
    Log::Debug("ターゲットの部屋へ移動する:{}", tmpData.id);
    // Set before the scene changes, because the visit looks up its room by this id.
    ServerIds().roomTargetID = tmpData.id;
    GameDirector::Instance()->gm->ChangeUserRoomScene();
}

// The mode serves as an index, so both arrays must keep the order of `MODE`: `NEW` is 1 and picks
// the second button and title. The current mode's button can't be pressed, the others can. A value
// outside the arrays leaves the title and the buttons' state as they were.
void WorldStreamerDataMaster::UpdateTitleText(MODE mode) {
    const std::array buttons{modeChangeRankButton, modeChangeNewArrivalButton, modeChangeLikeButton};
    const std::array titles{&rankTitleRow, &newarrivalTitleRow, &likeTitleRow};
    for (const Ref<Button>& button : buttons) button->Object().SetActive(true);

    const auto current = static_cast<std::size_t>(mode);
    if (current >= buttons.size()) return;
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->interactable = i != current;
    windowTitleText->text = titles[current]->GetText();
}
