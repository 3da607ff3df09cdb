#include "stream/stage/IncrementGameManager.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Random.h"

namespace {

constexpr double bossLifeFactor = 10;
constexpr double rivalLifeFactor = 10;
constexpr int criticalPercent = 20;

}  // namespace

double IncrementGameManager::LifeAt(double level, int base) const {
    const double steps = std::max(level - 1, 0.0);
    return std::ceil((steps + std::pow(double{lifeRate}, steps)) * base);
}

double IncrementGameManager::GetLife(double level, double currentStage) const {
    return (IsLevelUp(currentStage) ? bossLifeFactor : 1) * LifeAt(level, lifeBase);
}

double IncrementGameManager::GetStreamerLife(double level) const {
    return LifeAt(level, lifeBaseStreamerBattle) * rivalLifeFactor;
}

bool IncrementGameManager::IsLevelUp(double currentStage) const {
    return currentStage > 0 && std::fmod(currentStage, levelUpRate) == 0;
}

double IncrementGameManager::GetLevel(double currentStage) const {
    return std::floor(currentStage / levelUpRate) + 1;
}

double IncrementGameManager::GetMoney(double life) const {
    return std::ceil(life / moenyRate);
}

double IncrementGameManager::GetMoneyBoss(double life) const {
    return std::ceil(life / moenyRate * Service<Random>().Float(5, 10));
}

double IncrementGameManager::GetMoneyCritical(double life) const {
    return std::ceil(life / moenyRate * Service<Random>().Float(1, 5));
}

bool IncrementGameManager::IsCritical() const {
    return Service<Random>().Int(0, 100) < criticalPercent;
}
