/*
 * Runs a cycle of wait, offer and wait again, with at most one timer or offer at a time.
 * NextShowSetting starts the wait; when it ends, the offer opens if CanOffer agrees, and otherwise
 * a new wait begins. Closing the offer, paid or declined, starts the next round.
 */
#include "career/rewards/CorporateProjectManager.h"

#include <cmath>

#include "career/rewards/Payouts.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/ui/ModalBaseManager.h"
#include "online/ads/ADManager.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "stream/GameManager.h"
#include "stream/items/ItemDataManager.h"

void CorporateProjectManager::Start() {
    isReady = false;
    NextShowSetting();
    Subscribe(adButton->clicked, [this] { ADManager::ShowRewardVideo([this](bool comp) { ADComplate(comp); }); });
    Subscribe(canselButton->clicked, [this] { CloseModal(); });
}

void CorporateProjectManager::NextShowSetting() {
    if (isReady) return;
    isReady = true;
    dispos.Cancel();
    // The first wait may draw 0, which gives 60 seconds; later draws start at 2, which gives 180.
    const int delay = 60 + 60 * Service<Random>().Int(count <= 0 ? 0 : 2, 5);
    ++count;
    Log::Debug("{}秒後に企業案件", delay);
    dispos = After(delay, [this] {
        if (CanOffer()) return ShowModal();
        isReady = false;
        NextShowSetting();
    });
}

bool CorporateProjectManager::CanOffer() const {
    return GameManager::CurrentMode() == GAME_MODE::NOMAL && ADManager::Instance()->ReadyRewardVideo() &&
           VQJSaveDataMaanger::Instance()->IsTutorialComplate() && GetCompanyReward() > 0;
}

double CorporateProjectManager::GetCompanyReward() const {
    const int seconds = 20 * Service<Random>().Int(3, 7);
    // With an income of 10, a rate of 1.5 and a draw of 4, this is 10 * 1.5 * 1.5 * 80 = 1800.
    return std::floor(GameDirector::Instance()->gm->itemManager->GetMoneyAcquirableIn1Seconds() * rate * rate *
                      seconds);
}

std::string CorporateProjectManager::GetMoneyText() const {
    const std::string amount = ToReadableString(getMoney);
    return InLanguage(fmt::format("報酬金{0}円", amount), fmt::format("奖励{0}", amount));
}

void CorporateProjectManager::ShowModal() {
    // Kept, because another call would draw another amount than the label shows.
    getMoney = GetCompanyReward();
    moneyLabel->text = GetMoneyText();
    modal->Open();
}

void CorporateProjectManager::ADComplate(bool comp) {
    if (!comp) return;
    PayMoney(getMoney);
    CloseModal();
}

void CorporateProjectManager::CloseModal() {
    // Must be cleared first, or NextShowSetting returns at once and no further offer comes.
    isReady = false;
    modal->Close();
    NextShowSetting();
}
