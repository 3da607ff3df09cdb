#include "stream/wallets/PremiumBankManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/math/Saturate.h"
#include "stream/wallets/Amount.h"

void PremiumBankManager::Start() {
    Watch([this] { return money; },
          [this](int) {
              MoneyLimitCheck();
              moneyUpdateEvent.Publish(money);
          });
    // The watch misses an amount out of bounds that repeats the last frame's.
    Subscribe(Loop().On(Phase::Watches), [this] { MoneyLimitCheck(); });
}

void PremiumBankManager::AddMoney(int value) {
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
