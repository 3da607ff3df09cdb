#include "stream/stage/IncrementGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/services/Random.h"

namespace {

constexpr double bossLifeFactor = 10;
constexpr double rivalLifeFactor = 10;
constexpr int criticalPercent = 20;
/// Far past the stages that play reaches, a life would outgrow the doubles: it stops at the largest, which a hit of
/// that size or of infinity still empties.
constexpr double largestLife = std::numeric_limits<double>::max();

}  // namespace

double IncrementGameManager::LifeAt(double level, int base, double factor) const {
    // A level that is no number counts as the first.
    const double steps = level > 1 ? level - 1 : 0;
    return std::min(std::ceil((steps + std::pow(double{lifeRate}, steps)) * base) * factor, largestLife);
}

double IncrementGameManager::GetLife(double level, double currentStage) const {
    return LifeAt(level, lifeBase, IsLevelUp(currentStage) ? bossLifeFactor : 1);
}

double IncrementGameManager::GetStreamerLife(double level) const {
    return LifeAt(level, lifeBaseStreamerBattle, rivalLifeFactor);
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
