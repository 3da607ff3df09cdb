/*
 * Copies the save's numbers into the labels each time the window opens, then starts the pop-in.
 * While the window is open, a callback set up in `Start` refreshes the play time every frame; the
 * other labels keep their values until the next opening.
 */
#include "foundation/ui/ModalInfoManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/text/DoubleExtensions.h"
#include "platform/ui/Label.h"

void ModalInfoManager::Start() {
    Close();
    EveryFrame([this] {
        if (isOpen) totalTimeLabel->text = VQJSaveDataMaanger::Instance()->GetTotalPlayTime();
    });
}

void ModalInfoManager::Open() {
    // `PopIn` refuses a second opening too, but only after `FillLabels` would have run again.
    if (isOpen) return;
    FillLabels();
    _sq.Open(*this, *modalView, *infoWindow, isOpen);
}

void ModalInfoManager::FillLabels() {
    const VQJSaveDataMaanger& saves = *VQJSaveDataMaanger::Instance();
    const PlayerSaveData& player = saves.data.playerData;
    const int id = saves.data.serverData.id;

    // Pads with zeros to ten digits. The width counts the minus sign, so a negative id gets 11: 42
    // gives "0000000042" and -42 gives "-0000000042".
    useridLabel->text = fmt::format("{:0{}}", id, id < 0 ? 11 : 10);
    // An id of -1 hides the whole row, whatever its label holds.
    useridRoot->SetActive(id != -1);
    chNameLabel->text = saves.GetChannelName().value_or("");
    subscriberLabel->text = ToReadableString(player.view);
    rankLabel->text = std::to_string(saves.GetRanking());
    moneyLabel->text = ToReadableString(player.money);
    diamondLabel->text = std::to_string(player.premiumMoney);
    totalTimeLabel->text = saves.GetTotalPlayTime();
    fameLabel->text = DoubleExtensions::ToGeneralString(player.fame);
    fameView->SetActive(saves.GetFame() != 1);
    totalDayLabel->text = std::to_string(saves.data.dateTimeData.gamePlayTotalDay);
    battleTicketLabel->text = std::to_string(player.battleTicket);
}
