#pragma once

#include "foundation/scenes/SceneSingleton.h"

/// The balancing formulas: how large a gauge is, and what emptying it pays. The float tunables are widened to double
/// before use, and stored gauges depend on the exact results.
class IncrementGameManager : public SceneSingleton<IncrementGameManager> {
public:
    int lifeBase = 10;
    int lifeBaseStreamerBattle = 20;
    /// The growth of a life from level to level.
    float lifeRate = 1.55f;
    /// Life for each unit of money. The spelling is a public name.
    float moenyRate = 15;
    /// Stages to a level; the last of them is a boss stage.
    int levelUpRate = 10;

    /// Finite at any level and stage.
    double GetLife(double level, double currentStage) const;
    /// A rival's life before the battle scales it.
    double GetStreamerLife(double level) const;
    /// Whether that is a boss stage.
    bool IsLevelUp(double currentStage) const;
    double GetLevel(double currentStage) const;

    double GetMoney(double life) const;
    double GetMoneyBoss(double life) const;
    double GetMoneyCritical(double life) const;
    bool IsCritical() const;

private:
    double LifeAt(double level, int base, double factor) const;
};
