/*
 * Reparents its object to the anchor listed for the stream's current mode.
 */
#include "stream/avatar/GameModeChangeParent.h"

#include <algorithm>
#include <utility>

#include "stream/GameManager.h"

void GameModeChangeParent::Init() {
    // Sets the flag and tests its old value in one step, so repeated calls add no second watch.
    if (std::exchange(isInit, true)) return;
    Watch(GameManager::CurrentMode, [this](GAME_MODE mode) { NextFrame([this, mode] { MoveTo(mode); }); });
}

void GameModeChangeParent::MoveTo(GAME_MODE mode) {
    const auto entry = std::ranges::find(data, mode, &ModeTransformData::mode);
    if (entry == data.end() || !entry->rootTarget) return;
    Object().SetParent(*entry->rootTarget, true);
    Object().localPosition = Vec3(0);
}
