#pragma once

#include "foundation/scenes/GameDirector.h"

/// Keeps its object active exactly while the director's debug switch is on.
class DebugOnlyView : public Component {
    void Start() override {
        Watch([] { return GameDirector::Instance()->isDebug; }, [this](bool isDebug) { Object().SetActive(isDebug); });
    }
};
