/*
 * Subscribes two labels at their start, each to its own type of message, and writes the value that
 * arrives as readable text.
 */
#include "stream/wallets/AmountLabels.h"

#include "foundation/text/DoubleExtensions.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Label.h"

void MoneyTextLabel::Start() {
    Subscribe(Broker::Of<BankMessage>(),
              [this](const BankMessage& message) { moneyLabel->text = ToReadableString(message.value); });
}

void ViewTextLabel::Start() {
    Subscribe(Broker::Of<ViewMessage>(),
              [this](const ViewMessage& message) { label->text = ToReadableString(message.value); });
}
