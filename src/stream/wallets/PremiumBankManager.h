#pragma once

#include <limits>

#include "foundation/scenes/SceneSingleton.h"

/// The wallet of diamonds. It clamps and publishes as `BankManager` does.
class PremiumBankManager : public SceneSingleton<PremiumBankManager> {
public:
    int moneyMax = std::numeric_limits<int>::max();
    Subject<int> moneyUpdateEvent;

    PremiumBankManager() { startOrder = StartOrder::Counters; }

    int Money() const { return money; }
    bool IsMoneyEnough(double price) const { return money >= price; }

    /// Never wraps around.
    void AddMoney(int value);
    /// Spends, whatever the name suggests.
    void GainMoney(int value);
    void SetValue(int value) { money = value; }
    void LoadData(int value) { SetValue(value); }
    /// Clamps without publishing.
    void MoneyLimitCheck();

    /// To and from the save tree in memory.
    void Save() const;
    void Load();

private:
    void Start() override;

    int money = 0;
};
