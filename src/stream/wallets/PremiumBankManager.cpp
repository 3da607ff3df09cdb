/*
 * Keeps the diamonds as an int, which the shared check clamps and publishes once a frame.
 * Overspending can leave it below 0 until that check or `MoneyLimitCheck`.
 */
#include "stream/wallets/PremiumBankManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/math/Saturate.h"
#include "stream/wallets/Amount.h"

void PremiumBankManager::Start() {
    PublishOncePerFrame(*this, money, moneyMax, moneyUpdateEvent);
}

void PremiumBankManager::AddMoney(int value) {
    // The sum is taken in double, which holds it exactly: 2147483647 + 1 gives 2147483648, and the
    // saturation brings that back to 2147483647.
    money = SaturatedInt(static_cast<double>(money) + value);
}

void PremiumBankManager::GainMoney(int value) {
    money = SaturatedInt(static_cast<double>(money) - value);
}

void PremiumBankManager::MoneyLimitCheck() {
    money = LimitedAmount(money, moneyMax);
}

void PremiumBankManager::Save() const {
    VQJSaveDataMaanger::Instance()->data.playerData.premiumMoney = money;
}

void PremiumBankManager::Load() {
    LoadData(VQJSaveDataMaanger::Instance()->data.playerData.premiumMoney);
}
