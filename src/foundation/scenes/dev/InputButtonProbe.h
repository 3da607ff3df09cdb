#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

/// A place for a breakpoint: reads the raw key of an action's name in each frame in which that action goes down.
class InputButtonProbe : public Component {
public:
    bool isControll = true;
    std::string horizonName;
    std::string verticalName;

private:
    void Start() override {
        EveryFrame([this, &player = Service<Input>().FirstPlayer()] {
            if (isControll && player.WasPressed(horizonName)) Service<Input>().WasKeyPressed(horizonName);
        });
    }
};
