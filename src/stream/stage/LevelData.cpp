/*
 * Sizes a stage's gauge by the formulas, wears it down hit by hit, and publishes the result to its
 * own subscribers and to the broker.
 */
#include "stream/stage/LevelData.h"

#include <algorithm>

#include "platform/reactive/Broker.h"
#include "stream/stage/IncrementGameManager.h"

void LevelData::Init(double currentStage) {
    // A stored life of 0 stands for a full gauge.
    LoadData(currentStage + 1, 0);
}

void LevelData::LoadData(double currentStage, double loadCurrentLife) {
    const IncrementGameManager& formulas = *IncrementGameManager::Instance();
    // The level counts from the stage before, so with ten stages to a level stage 10 still has
    // level floor(9 / 10) + 1 = 1, where 10 itself would give 2.
    maxLife = formulas.GetLife(formulas.GetLevel(currentStage - 1), currentStage);
    // A stored life larger than the gauge would keep the stage from ever ending.
    currentLife = loadCurrentLife > 0 ? std::min(loadCurrentLife, maxLife) : maxLife;
}

void LevelData::Damage(double value) {
    currentLife -= value;
    isLevelUp = currentLife <= 0;
    if (isLevelUp) {
        currentLife = 0;
        // The life is already 0 and the flag set, so subscribers see a finished gauge. If one of
        // them loads the next stage here, the publications below carry the new gauge with the flag
        // still set.
        onComplate.Publish(*this);
    }
    Send();
    onDamage.Publish(*this);
}

void LevelData::Send() const {
    Broker::Publish(*this);
}
