#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// One income pack of the shop.
class ShopTimeButton : public Component {
public:
    Ref<Label> moneyLabel;
    Ref<Label> priceLabel;
    Ref<Button> button;
    int hour = 0;
    /// In diamonds.
    int price = 0;
    /// Fixed when the shop opens.
    double moneyValue = 0;

private:
    void Start() override { priceLabel->text = std::to_string(price); }
};
