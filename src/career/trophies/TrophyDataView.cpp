/*
 * Shows one trophy and handles its claim, which marks it in the save data, rebuilds the whole list
 * and then pays.
 */
#include "career/trophies/TrophyDataView.h"

#include "career/rewards/Payouts.h"
#include "career/trophies/TrophyDataManager.h"
#include "career/trophies/TrophyManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/ui/Label.h"

void TrophyDataView::Start() {
    Subscribe(rewardsButton->clicked, [this] { Claim(); });
}

void TrophyDataView::SetData(const TrophySettingDataRow& row) {
    data = row;
    rewardsButton->interactable = data.state == TrophyManager::STATE::REWARDS;
    infoLabel->text = TrophyManager::GetText(data);
    rewardsButtonLabel->text = TrophyManager::GetButtonText(data.state);
}

void TrophyDataView::Claim() {
    Service<AudioManager>().Play("ClickSE");
    TrophyManager::STATE& state = TrophyManager::GetSaveData(data.tid).currentState;
    // Asks the save data and not the cell's copy, so a trophy already claimed isn't paid again.
    if (state != TrophyManager::STATE::REWARDS) return;
    state = TrophyManager::STATE::COMPLATE;

    // Rebuilding the list may put another trophy into this cell.
    const int reward = data.rewordPremiumMoney;
    TrophyDataManager& list = *TrophyManager::Instance()->manager;
    // Must come before CreateData, which scrolls back to this stored position a frame later.
    list.UpdateLastPosition();
    list.CreateData();
    PayDiamonds(reward);
}
