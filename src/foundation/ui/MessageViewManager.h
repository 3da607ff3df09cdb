#pragma once

#include <optional>
#include <string>

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/text/SystemTextDataRow.h"
#include "foundation/ui/PopIn.h"

class Button;
class Label;
struct RoomItemDataRow;
struct StreamerDataRow;

/// A message that was still open when its scene ended, such as the failure that sends a visitor home. It is a service,
/// so that the next scene's window can show it.
struct UnreadMessage {
    std::optional<std::string> text;
};

/// The one window through which the game tells the player a short result or failure. A message that arrives while it
/// is open takes the place of the one shown, and one still open when the scene ends opens again in the next.
class MessageViewManager : public SceneSingleton<MessageViewManager> {
public:
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> itemWindow;
    Ref<Label> messageLabel;
    Ref<Button> closeButton;
    bool isOpen = false;

    void ShowMessage(const SystemTextDataRow& textData) { Show(textData.GetText()); }
    void ShowGetPremiumMoneyText(int money);
    void ShowGetMoneyText(const std::string& money);
    void PremiumMoneyErrorText();
    void AddRoomShopItem();
    void PurchaseItem(const RoomItemDataRow& data);
    void GetSkinText(const StreamerDataRow& sdata);

    void Open() { _sq.Open(*this, *modalView, *itemWindow, isOpen); }
    void Close() { _sq.Close(*modalView, isOpen); }

private:
    void Start() override;
    void OnDestroy() override;
    void Show(std::string message);

    PopIn _sq;
};
