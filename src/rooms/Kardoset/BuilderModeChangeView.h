/*
 * Switches its object on while the hub's build mode is among `targetMode`, and off otherwise, by
 * watching that mode from `Start`.
 */
#pragma once

#include <algorithm>

#include "rooms/Kardoset/KardosetSettingData.h"

/// Shows its object only in some build modes.
class BuilderModeChangeView : public Component {
public:
    using BUILD_MODE = KardosetSettingData::BUILD_MODE;

    // With an empty list the object is hidden in every mode.
    std::vector<BUILD_MODE> targetMode;

    void ViewChange(BUILD_MODE nowMode) { Object().SetActive(std::ranges::count(targetMode, nowMode) > 0); }

private:
    void Start() override {
        const Ref hub = KardosetSettingData::Instance();
        Watch([hub] { return hub->mode; }, [this](BUILD_MODE mode) { ViewChange(mode); });
    }
};
