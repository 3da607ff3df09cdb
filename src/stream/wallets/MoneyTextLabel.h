#pragma once

#include "platform/scene/Component.h"

class Label;

/// An amount of money for `MoneyTextLabel` to show. The game publishes none: the stream's live money label belongs to
/// its controller.
struct BankMessage {
    double value = 0;
};

/// Shows each `BankMessage` as a readable number.
class MoneyTextLabel : public Component {
public:
    Ref<Label> moneyLabel;

private:
    void Start() override;
};
