#include "stream/wallets/BankManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "stream/wallets/Amount.h"

void BankManager::Start() {
    Watch([this] { return money; },
          [this](double) {
              MoneyLimitCheck();
              moneyUpdateEvent.Publish(money);
          });
    // The watch sees no change when two frames in a row end on the same amount out of bounds, such as infinity.
    Subscribe(Loop().On(Phase::Watches), [this] { MoneyLimitCheck(); });
}

void BankManager::AddMoney(double value) {
    money += value;
    totalMoney += value;
}

void BankManager::SetValue(double value, double totalValue) {
    money = value;
    totalMoney = totalValue;
}

void BankManager::MoneyLimitCheck() {
    money = LimitedAmount(money, moneyMax);
}

void BankManager::Save() const {
    PlayerSaveData& player = VQJSaveDataMaanger::Instance()->data.playerData;
    player.money = money;
    player.totalMoey = totalMoney;
}

void BankManager::Load() {
    const PlayerSaveData& player = VQJSaveDataMaanger::Instance()->data.playerData;
    LoadData(player.money, player.totalMoey);
}
