#pragma once

#include <vector>

#include "career/shop/ShopTimeButton.h"
#include "foundation/text/SystemTextDataRow.h"
#include "foundation/ui/PopIn.h"

/// The premium shop: battle tickets and income packs for diamonds, and diamonds for a video.
class ShopManager : public Component {
public:
    /// Applied twice to a pack's amount.
    float rate = 1;
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> itemWindow;
    Ref<Button> closeButton;
    bool isOpen = false;

    Ref<Button> adButton;
    Ref<SceneObject> adButtonRoot;
    Ref<Button> battleTicketButton;
    /// Tickets are on sale only when this is set.
    Ref<Label> battleTicketLabel;
    int battleTicketPrice = 0;
    SystemTextDataRow battleTicketBuyText;
    SystemTextDataRow battleTicketErrorText;
    std::vector<Ref<ShopTimeButton>> timeButtons;

    void Open();
    void Close() { _sq.Close(*modalView, isOpen); }
    double GetTimeMoney(int hour) const;
    void UpdateButtonGetMoney();
    void ADComplate(bool comp);

private:
    void Start() override;
    void BuyTicket();

    PopIn _sq;
};
