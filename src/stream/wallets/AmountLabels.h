#pragma once

#include "platform/scene/Component.h"

class Label;

// Labels that show the amounts of two broker messages. The game publishes neither: the stream's live labels belong to
// its controller.

/// An amount of money to show.
struct BankMessage {
    double value = 0;
};

/// A view count to show.
struct ViewMessage {
    double value = 0;
};

/// Shows each `BankMessage`.
class MoneyTextLabel : public Component {
public:
    Ref<Label> moneyLabel;

private:
    void Start() override;
};

/// Shows each `ViewMessage`.
class ViewTextLabel : public Component {
public:
    Ref<Label> label;

private:
    void Start() override;
};
