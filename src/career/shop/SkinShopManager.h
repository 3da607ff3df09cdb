#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/ui/PopIn.h"
#include "stream/avatar/StreamerDataRow.h"

class Button;

/// Sells the look of a rival whom the player has passed; it is worn at once. A player who is short of diamonds is
/// offered a video.
class SkinShopManager : public SceneSingleton<SkinShopManager> {
public:
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> itemWindow;
    Ref<Button> buyButton;
    Ref<Button> videoButton;
    Ref<SceneObject> videoButtonRoot;
    Ref<Button> canselButton;
    bool isOpen = false;
    /// Only while open.
    StreamerDataRowPtr currentTarget;

    void Open(StreamerDataRowPtr targetData);
    void Close();
    void BuySkin();
    void UpdateButtons();
    void ADComplate(bool comp);

private:
    void Start() override;

    PopIn _sq;
};
