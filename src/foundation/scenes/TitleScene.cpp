/*
 * Runs the title screen from set-up to the hand-over to the stream scene. `Start` loads the save,
 * picks the state whose buttons `ShowState` shows, wires the controls and publishes the saved
 * language. The start button writes the save and runs `LoadScene`, which holds the new scene
 * behind a gauge until it is ready. The new game button leads to the privacy policy instead, and
 * accepting that starts the ad check.
 */
#include "foundation/scenes/TitleScene.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/SceneName.h"
#include "foundation/text/UpdateLangData.h"
#include "foundation/ui/MessageViewManager.h"
#include "foundation/ui/ModalBaseManager.h"
#include "foundation/ui/NameInputManager.h"
#include "online/ads/ADManager.h"
#include "platform/reactive/Broker.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/BuildSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "stream/avatar/StreamerDataMaster.h"

void TitleScene::Start() {
    verText->text = fmt::format("Version {}", BuildSettings::version);
    loadingView->SetOpen(false);
    gaze->fillAmount = 0;
    // Has to come before `UpdateLang` and `ShowIcon`, which take the language and the skin from
    // the save manager.
    VQJSaveDataMaanger::Instance()->Load();
    state = CheckInitSetting() ? TITLE_STATE::LOAD : TITLE_STATE::INIT;
    Watch([this] { return state; }, [this](TITLE_STATE shown) { ShowState(shown); });
    WireControls();
    UpdateLang();
    ShowIcon();
}

void TitleScene::ShowState(TITLE_STATE shown) {
    newGameButton->Object().SetActive(shown == TITLE_STATE::INIT);
    loadGameButton->Object().SetActive(shown == TITLE_STATE::LOAD);
    iconRoot->SetActive(shown != TITLE_STATE::INIT);
}

void TitleScene::WireControls() {
    Subscribe(privacyPolicyOK->clicked, [this] {
        privacyPolicyView->Close();
        UpdateLang();
        ADManager::Instance()->InitADCheck();
    });
    Subscribe(privacyPolicyCansel->clicked, [this] { privacyPolicyView->Close(); });
    Subscribe(newGameButton->clicked, [this] { privacyPolicyView->Open(); });
    Subscribe(Broker::Of<NameInputManager>(), [this](const NameInputManager&) {
        state = TITLE_STATE::LOAD;
        ShowState(state);
        MessageViewManager::Instance()->ShowMessage(nameInputCompText);
    });
    Subscribe(loadGameButton->clicked, [this] { StartStream(); });
}

void TitleScene::UpdateLang() {
    Broker::Publish(UpdateLangData{VQJSaveDataMaanger::Instance()->GetLang()});
}

void TitleScene::ShowNameInput() {
    nameModal->Open();
}

void TitleScene::ShowIcon() {
    const StreamerDataRowPtr row = FindStreamerOrDefault(VQJSaveDataMaanger::Instance()->GetSkinID());
    // With no row to be had, the image keeps the sprite it already has.
    if (row) iconImage->sprite = row->streamerIcon;
}

void TitleScene::StartStream() {
    VQJSaveDataMaanger& saves = *VQJSaveDataMaanger::Instance();
    saves.data.eventData.isInit = true;
    saves.Save();
    Run(LoadScene());
}

Routine TitleScene::LoadScene() {
    loadingView->SetOpen(true);
    const std::shared_ptr<SceneLoad> load = Service<SceneLoader>().LoadAsync(SceneName::GameScene);
    // Held back so that the gauge can show its finished text before the loaded scene takes over.
    load->allowActivation = false;
    while (!load->isDone) {
        if (load->progress < SceneLoad::readyProgress) {
            ShowProgress(loadingTextData, load->progress);
        } else {
            // From `readyProgress` on, only the activation is outstanding, so the gauge is shown
            // as full whatever `progress` says.
            ShowProgress(loadingComplateTextData, 1);
            load->allowActivation = true;
        }
        co_await Wait::Frame();
    }
}

void TitleScene::ShowProgress(const SystemTextDataRow& words, float progress) {
    // The cast drops the fraction: a progress of 0.456 reads 45%.
    loadingLabel->text = fmt::format("{}: {}%", words.GetText(), static_cast<int>(progress * 100));
    gaze->fillAmount = progress;
}
