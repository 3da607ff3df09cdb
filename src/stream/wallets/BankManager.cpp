/*
 * Holds the money and the lifetime total. Earning and spending change the amounts at once, while
 * publishing waits for the check once a frame. Saving and loading pass both amounts through the
 * player's part of the save tree.
 */
#include "stream/wallets/BankManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "stream/wallets/Amount.h"

void BankManager::Start() {
    PublishOncePerFrame(*this, money, moneyMax, moneyUpdateEvent);
}

void BankManager::AddMoney(double value) {
    money += value;
    // Nothing clamps them later, and the save must stay finite.
    totalMoney = LimitedAmount(totalMoney + value, moneyMax);
}

// Takes both amounts as they come: the check once a frame clamps the money, and the next
// `AddMoney` the total.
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
