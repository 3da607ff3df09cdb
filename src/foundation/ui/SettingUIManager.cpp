/*
 * Ties the settings toggles to the save and controls the review button. `Start` makes each toggle
 * write its choice to the save when it changes, and `ApplaySaveDataToUI` sets the toggles from the
 * save. Options stored as they are share one table; the language is handled apart, because its
 * toggle's position has to be translated into a language value.
 */
#include "foundation/ui/SettingUIManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/ToggleButton.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Device.h"

namespace {

// Indexed by the position of the language toggle. `ApplaySaveDataToUI` relies on Japanese being at
// 0 and English at 1.
constexpr int languageChoices[] = {language::japanese, language::english};
constexpr int reviewBelowRank = 45;

/// A toggle whose choice is stored as it is.
struct Option {
    Ref<ToggleButton> SettingUIManager::*toggle;
    int SystemSettingData::*field;
    // When false, the choice is written to the save without a call to `UpdateSetting`.
    bool updatesSetting = true;
};

// The callbacks in `Start` hold references to these rows, so the table has to outlive the
// subscriptions, as a constant at namespace scope does.
constexpr Option options[] = {
    {&SettingUIManager::bgmButton, &SystemSettingData::soundSetting},
    {&SettingUIManager::voiceButton, &SystemSettingData::voiceSetting, false},
    {&SettingUIManager::noticeButton, &SystemSettingData::noticeetting},
    {&SettingUIManager::vibrationButton, &SystemSettingData::vibrationSetting},
    {&SettingUIManager::qualityButton, &SystemSettingData::quality},
    {&SettingUIManager::physicsButton, &SystemSettingData::physics},
};

VQJSaveDataMaanger& Saves() {
    return *VQJSaveDataMaanger::Instance();
}

}  // namespace

void SettingUIManager::Start() {
    Subscribe(langButton->onChangeEvent, [](const ToggleButton& toggle) {
        // A position past the end of `languageChoices` leaves the language as it is.
        if (toggle.currentID < std::ssize(languageChoices)) Saves().UpdateLang(languageChoices[toggle.currentID]);
    });
    for (const Option& option : options) {
        Subscribe((this->*option.toggle)->onChangeEvent, [&option](const ToggleButton& toggle) {
            Saves().data.systemData.*option.field = toggle.currentID;
            if (option.updatesSetting) Saves().UpdateSetting();
        });
    }
    // Watched rather than set once, because the ranking can change: the button shows at 44 and
    // goes at 45. Without a store page it stays hidden.
    Watch([this] { return Saves().GetRanking() < reviewBelowRank && !storePage.empty(); },
          [this](bool offersReview) { reviewButton->SetActive(offersReview); });
}

void SettingUIManager::ApplaySaveDataToUI() {
    // Any language other than Japanese selects the second position.
    langButton->SetCurrentID(Saves().GetLang() == language::japanese ? 0 : 1);
    for (const Option& option : options) (this->*option.toggle)->SetCurrentID(Saves().data.systemData.*option.field);
}

std::string_view SettingUIManager::ConfiguredStorePage() {
    // Every platform other than Android gets the iOS page.
    return Service<Device>().GetPlatform() == Platform::Android ? BuildSettings::androidStoreUrl
                                                                : BuildSettings::iosStoreUrl;
}

void SettingUIManager::Review() const {
    if (!storePage.empty()) Service<Device>().OpenUrl(storePage);
}
