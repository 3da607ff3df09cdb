// The half of BattleManager that asks before a battle or a collaboration.

#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleManager.h"
#include "career/collaboration/CollaborationManager.h"
#include "career/ladder/ModalRankManager.h"
#include "foundation/save/GameSetting.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/ui/MessageViewManager.h"
#include "online/ads/ADManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/Saturate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

// Runs once from `Start`. The three dialogs are closed first, so the scene begins with none of
// them open, whatever state their views were laid out in.
void BattleManager::WireDialogs() {
    CloseConfirm();
    CloseAlertConfirm();
    CloseCollaborationConfirm();

    OnDialogClick(ticketButton, [this] {
        // Only marks the choice. The ticket is spent in `BattleStartEvent`, so backing out with
        // the no button costs nothing. Hiding `ticketRoot` keeps the button from being pressed
        // twice.
        _useBattleTicket = true;
        ticketRoot->SetActive(false);
        MessageViewManager::Instance()->ShowMessage(ticketUseText);
    });
    OnDialogClick(yesButton, [this] {
        rankManager->Close();
        CloseConfirm();
        // The model must exist before `BattleStartEvent`, which plays the rival's opening motion
        // on `tmpUnit` in the next frame.
        CreateTargetObject();
        BattleStartEvent();
    });
    OnDialogClick(noButton, [this] {
        if (_useBattleTicket) MessageViewManager::Instance()->ShowMessage(ticketCanselText);
        _useBattleTicket = false;
        CloseConfirm();
    });

    OnDialogClick(videoButtonAlert, [this] {
        if (GameDirector::Instance()->isDebug) return ADComplate(true);
        // With no video ready the click has no effect beyond its sound, and the waiting dialog
        // stays open.
        if (ADManager::Instance()->ReadyRewardVideo())
            ADManager::ShowRewardVideo([this](bool comp) { ADComplate(comp); });
    });
    OnDialogClick(noButtonAlert, [this] { CloseAlertConfirm(); });

    OnDialogClick(yesButtonCollaboration, [this] {
        // Null until `ShowCollaborationConfirm` has run for the first time.
        if (!collaborationTargetData) return;
        CollaborationManager::Instance()->StartCollaboration(*collaborationTargetData);
        CloseConfirm();
        CloseAlertConfirm();
        CloseCollaborationConfirm();
        rankManager->Close();
    });
    OnDialogClick(noButtonCollaboration, [this] { CloseCollaborationConfirm(); });
}

// Every dialog button goes through here, so the click sound comes before the action. The
// subscription owns the moved action, which must stay valid for as long as the button can be
// clicked.
void BattleManager::OnDialogClick(const Ref<Button>& button, Action action) {
    Subscribe(button->clicked, [action = std::move(action)] {
        Service<AudioManager>().Play("ClickSE");
        action();
    });
}

void BattleManager::ShowConfirm(std::shared_ptr<StreamerData> sdata) {
    VQJSaveDataMaanger& saves = *VQJSaveDataMaanger::Instance();
    // Each opening starts without a ticket, so a choice made for an earlier rival can't carry
    // over. This also holds when `ADComplate` comes back here after a video.
    _useBattleTicket = false;
    ticketRoot->SetActive(saves.data.playerData.battleTicket > 0);
    // The interval less what `RankBattleIsPossibleTo` returns: an interval of 30 and a result of
    // 10 would leave 20 minutes and open the waiting dialog. Zero or less goes on to the
    // confirmation.
    const int minutesToWait = SaturatedInt(double{GameSetting::rankBattleInterval} - saves.RankBattleIsPossibleTo());
    if (minutesToWait > 0) return ShowAlertConfirm(std::move(sdata), minutesToWait);

    targetData = std::move(sdata);
    // The rival's gauge is filled here and not when the duel begins. `BattleStart` fills only the
    // player's.
    lifeGazeEnemy->Init(*targetData->data);
    label->text = GetBattleText(*targetData);
    confirmView->SetOpen(true);
}

void BattleManager::ShowAlertConfirm(std::shared_ptr<StreamerData> sdata, int min) {
    // The rival is kept even though no battle can start yet, because `ADComplate` passes it back
    // to `ShowConfirm`.
    targetData = std::move(sdata);
    lifeGazeEnemy->Init(*targetData->data);
    labelAlert->text = GetAlertText(*targetData, min);
    confirmAlertView->SetOpen(true);
}

void BattleManager::ADComplate(bool comp) {
    if (!comp) return;
    // The reset has to precede `ShowConfirm`, which works out the wait again and would otherwise
    // return to the waiting dialog. An unfinished video leaves everything as it was.
    VQJSaveDataMaanger::Instance()->BattleTimeReset();
    CloseAlertConfirm();
    ShowConfirm(targetData);
}

void BattleManager::ShowCollaborationConfirm(const StreamerData& sdata) {
    CollaborationManager& collaboration = *CollaborationManager::Instance();
    const StreamerDataRow& row = *sdata.data;
    const bool isOutranked = CollaborationManager::RankCheck(row);
    // Asked even when the rank check fails, and before the text is chosen: the call may move a
    // start that lies in the future, and `GetCollaborationNextTime` counts from that start.
    const bool isRested = collaboration.IsCollaboration();
    collaborationTargetData = sdata.data;
    confirmCollaborationView->SetOpen(true);

    // A rank that is too low is reported before a wait, since waiting wouldn't help. Only when
    // both checks pass does the text ask a question, and the yes button accepts clicks under the
    // same condition.
    labelCollaboration->text = !isOutranked ? CollaborationManager::GetRankErrorText()
                               : !isRested  ? collaboration.GetCollaborationNextTime()
                                            : GetCollaborationText(sdata);
    yesButtonCollaboration->interactable = isOutranked && isRested;
    nameCollaboration->text = sdata.streamerName;
    authorCollaboration->text = row.author;
    const std::string rate = DoubleExtensions::ToGeneralString(row.collaborationDPSRate);
    labelEffectCollaboration->text = InLanguage(fmt::format("DPS {0}倍", rate), fmt::format("升 X {0}", rate));
    iconCollaboration->sprite = row.streamerIcon;
}

void BattleManager::CloseConfirm() {
    confirmView->SetOpen(false);
}

void BattleManager::CloseAlertConfirm() {
    confirmAlertView->SetOpen(false);
}

void BattleManager::CloseCollaborationConfirm() {
    confirmCollaborationView->SetOpen(false);
}

std::string BattleManager::GetBattleText(const StreamerData& data) {
    return InLanguage(fmt::format("[{0}]と\nストリーマーバトルを開始する？", data.streamerName),
                      fmt::format("你想拖战旗吗\n\n[{0}]？", data.streamerName));
}

std::string BattleManager::GetAlertText(const StreamerData&, int min) {
    return InLanguage(fmt::format("再戦まであと{0}分", min), fmt::format("再比赛{0}分钟", min));
}

std::string BattleManager::GetCollaborationText(const StreamerData&) {
    return InLanguage("コラボを開始する？", "开始合作？");
}
