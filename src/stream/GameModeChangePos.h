#pragma once

#include "stream/GameManager.h"

/// Leaves its object where the scene put it in one mode of the stream, and moves it elsewhere in the other.
class GameModeChangePos : public Component {
public:
    GAME_MODE showMode = GAME_MODE::NOMAL;
    // World positions.
    Vec3 changePos{0};
    Vec3 initPos{0};

private:
    void Start() override {
        initPos = Object().Position();
        Watch(GameManager::CurrentMode,
              [this](GAME_MODE mode) { Object().SetPosition(mode == showMode ? initPos : changePos); });
    }
};
