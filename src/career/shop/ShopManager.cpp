/*
 * Sells tickets and income packs for diamonds and pays diamonds for a video. Open works out each
 * pack's amount from the current income and stores it in the pack, and a click pays that stored
 * amount. Both kinds of purchase go through Spend, which must succeed before anything is handed
 * over.
 */
#include "career/shop/ShopManager.h"

#include <cmath>

#include "career/rewards/Payouts.h"
#include "career/shop/PremiumItemManager.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/ui/MessageViewManager.h"
#include "online/ads/ADManager.h"
#include "stream/GameManager.h"
#include "stream/items/ItemDataManager.h"
#include "stream/wallets/PremiumBankManager.h"

namespace {

/// Spends the diamonds, or tells the player that there are too few.
bool Spend(int price) {
    PremiumBankManager& wallet = *PremiumBankManager::Instance();
    // Checked first, so GainMoney is called only with a price that the wallet covers.
    if (!wallet.IsMoneyEnough(price)) {
        MessageViewManager::Instance()->PremiumMoneyErrorText();
        return false;
    }
    wallet.GainMoney(price);
    return true;
}

}  // namespace

void ShopManager::Start() {
    // Without the label the ticket button is left alone too, so it may be unset as well.
    if (battleTicketLabel) {
        battleTicketLabel->text = std::to_string(battleTicketPrice);
        Subscribe(battleTicketButton->clicked, [this] { BuyTicket(); });
    }
    Close();
    Subscribe(adButton->clicked, [this] {
        if (ADManager::Instance()->ReadyRewardVideo())
            ADManager::ShowRewardVideo([this](bool comp) { ADComplate(comp); });
    });
    for (const Ref<ShopTimeButton>& pack : timeButtons) {
        // Captures a copy of the Ref, because the loop's reference doesn't outlive the loop.
        Subscribe(pack->button->clicked, [pack] {
            if (Spend(pack->price)) PayMoney(pack->moneyValue);
        });
    }
    Subscribe(closeButton->clicked, [this] { Close(); });
}

void ShopManager::Open() {
    // Amounts are worked out only when the window really opens, so they don't change under an open
    // one.
    if (!_sq.Open(*this, *modalView, *itemWindow, isOpen)) return;
    UpdateButtonGetMoney();
    adButtonRoot->SetActive(ADManager::Instance()->ReadyRewardVideo());
}

double ShopManager::GetTimeMoney(int hour) const {
    // With a damage value of 10, a rate of 2 and 3 hours, `income` is 20 and the result 20 * 2 *
    // 180 = 7200.
    const double income = GameDirector::Instance()->gm->itemManager->GetBattleDmgValue() * rate;
    Log::Debug("({}*{}) *{}", income, rate, hour * 60);
    return std::floor(income * rate * (hour * 60));
}

void ShopManager::UpdateButtonGetMoney() {
    for (const Ref<ShopTimeButton>& pack : timeButtons) {
        pack->moneyValue = GetTimeMoney(pack->hour);
        pack->moneyLabel->text = ToReadableString(pack->moneyValue);
    }
}

void ShopManager::ADComplate(bool comp) {
    if (comp) PayDiamonds(PremiumItemManager::videoDiamonds);
}

void ShopManager::BuyTicket() {
    VQJSaveDataMaanger& saves = *VQJSaveDataMaanger::Instance();
    // Comes before Spend, so a player with full tickets isn't charged.
    if (saves.IsBattleTicketMax()) return MessageViewManager::Instance()->ShowMessage(battleTicketErrorText);
    if (!Spend(battleTicketPrice)) return;
    saves.AddBattleTicket();
    MessageViewManager::Instance()->ShowMessage(battleTicketBuyText);
}
