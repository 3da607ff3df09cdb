#pragma once

#include "stream/GameManager.h"

/// Keeps its object active exactly while the stream is in one mode.
class GameModeChangeView : public Component {
public:
    GAME_MODE showMode;

    explicit GameModeChangeView(GAME_MODE showMode = GAME_MODE::NOMAL) : showMode(showMode) {}

private:
    void Start() override {
        Watch(GameManager::CurrentMode, [this](GAME_MODE mode) { Object().SetActive(mode == showMode); });
    }
};
