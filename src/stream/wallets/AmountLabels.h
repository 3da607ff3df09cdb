#pragma once

#include "platform/scene/Component.h"

class Label;

// Labels that show the amounts of two broker messages. The game publishes neither: the stream's live labels belong to
// its controller.

struct BankMessage {
    double value = 0;
};

struct ViewMessage {
    double value = 0;
};

class MoneyTextLabel : public Component {
public:
    Ref<Label> moneyLabel;

private:
    void Start() override;
};

class ViewTextLabel : public Component {
public:
    Ref<Label> label;

private:
    void Start() override;
};
