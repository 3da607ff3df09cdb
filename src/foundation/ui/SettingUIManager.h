#pragma once

#include "foundation/scenes/SceneSingleton.h"

class ToggleButton;

/// The settings screen. A change takes effect at once and is stored at the next save point.
class SettingUIManager : public SceneSingleton<SettingUIManager> {
public:
    Ref<ToggleButton> langButton;
    Ref<ToggleButton> bgmButton;
    Ref<ToggleButton> voiceButton;
    Ref<ToggleButton> noticeButton;
    Ref<ToggleButton> vibrationButton;
    Ref<ToggleButton> qualityButton;
    Ref<ToggleButton> physicsButton;
    /// Shown to players who have climbed past place 45.
    Ref<SceneObject> reviewButton;

    /// Sets the toggles from the save, without applying anything.
    void ApplaySaveDataToUI();
    /// Opens the game's store page, when the build has its address.
    static void Review();

private:
    void Start() override;
};
