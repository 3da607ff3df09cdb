#pragma once

#include <limits>

#include "foundation/scenes/SceneSingleton.h"

/// The money wallet. Anything may add or spend at any moment; once a frame the wallet clamps its amount and publishes
/// it if it changed. It starts after the scene's controller, so its first publication fills the labels.
class BankManager : public SceneSingleton<BankManager> {
public:
    double moneyMax = std::numeric_limits<double>::max();
    Subject<double> moneyUpdateEvent;

    BankManager() { startOrder = StartOrder::Counters; }

    double Money() const { return money; }
    /// Lifetime earnings: spending doesn't lower them, and they stop at `moneyMax`.
    double TotalMoney() const { return totalMoney; }
    bool IsMoneyEnough(double price) const { return money >= price; }

    void AddMoney(double value);
    /// Spends, whatever the name suggests.
    void GainMoney(double value) { money -= value; }
    void SetValue(double value, double totalValue);
    void LoadData(double value, double totalValue) { SetValue(value, totalValue); }
    /// Clamps without publishing.
    void MoneyLimitCheck();

    /// To and from the save tree in memory.
    void Save() const;
    void Load();

private:
    void Start() override;

    double money = 0;
    double totalMoney = 0;
};
