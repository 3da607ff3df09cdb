#pragma once

#include "platform/reactive/Subject.h"

/// The gauge of the stage in progress, which taps and idle income wear down. It is also its own broker message.
class LevelData {
public:
    double currentLife = 0;
    double maxLife = 0;
    /// After every hit, and after the completion that the hit may have brought.
    Subject<const LevelData&> onDamage;
    /// A hit has emptied the gauge. The spelling is a public name.
    Subject<const LevelData&> onComplate;

    /// True from the hit that empties the gauge until the next hit.
    bool IsLevelUp() const { return isLevelUp; }

    /// The full gauge of the stage after `currentStage`.
    void Init(double currentStage);
    /// The gauge of `currentStage` itself, full unless some life was stored.
    void LoadData(double currentStage, double loadCurrentLife);
    /// Damage beyond the gauge is lost.
    void Damage(double value);
    void Send() const;

private:
    bool isLevelUp = false;
};
