#pragma once

#include "foundation/text/SystemTextDataRow.h"
#include "platform/reactive/Routine.h"
#include "platform/scene/Component.h"

class ADManager;
class Button;
class CanvasGroup;
class Image;
class Label;
class ModalBaseManager;
class NameInputManager;

/// Which buttons the title shows. The title begins in `LOAD`; nothing enters `LOADING`.
enum class TITLE_STATE { INIT, LOAD, LOADING };

/// The controller of the title screen. Its start button is the first save point of a new player, and loads the stream
/// behind a gauge.
class TitleScene : public Component {
public:
    TITLE_STATE state = TITLE_STATE::INIT;

    Ref<Button> newGameButton;
    /// The start button.
    Ref<Button> loadGameButton;
    /// Nothing writes its text.
    Ref<Label> chName;
    Ref<SceneObject> iconRoot;
    Ref<Image> iconImage;
    Ref<Label> verText;

    Ref<NameInputManager> nameModal;
    SystemTextDataRow nameInputCompText;
    Ref<ModalBaseManager> privacyPolicyView;
    Ref<Button> privacyPolicyOK;
    Ref<Button> privacyPolicyCansel;
    /// Nothing reads it.
    Ref<ADManager> adView;

    Ref<CanvasGroup> loadingView;
    Ref<Label> loadingLabel;
    Ref<Image> gaze;
    SystemTextDataRow loadingTextData;
    SystemTextDataRow loadingComplateTextData;

    TitleScene() { startOrder = StartOrder::Controller; }

    /// There is no set-up before the start button: every player may begin at once.
    static bool CheckInitSetting() { return true; }
    /// Has every label read its text in the saved language.
    static void UpdateLang();
    void ShowNameInput();
    Routine LoadScene();

private:
    void Start() override;
    void ShowState(TITLE_STATE shown);
    void WireControls();
    void ShowIcon();
    void StartStream();
    void ShowProgress(const SystemTextDataRow& words, float progress);
};
