#pragma once

#include <string>
#include <string_view>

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
    /// Shown to players who have climbed past place 45, while there is a store page to open.
    Ref<SceneObject> reviewButton;
    /// The game's page in the store of this platform; empty when the build was given none.
    std::string storePage;

    /// The page that the build was given for the device's platform.
    static std::string_view ConfiguredStorePage();

    /// Sets the toggles from the save, without applying anything.
    void ApplaySaveDataToUI();
    /// Opens the store page, if there is one.
    void Review() const;

private:
    void Start() override;
};
