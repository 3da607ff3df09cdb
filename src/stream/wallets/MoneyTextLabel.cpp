/*
 * Subscribes a label at its start and writes the value of each message into it as readable text.
 */
#include "stream/wallets/MoneyTextLabel.h"

#include "foundation/text/DoubleExtensions.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Label.h"

void MoneyTextLabel::Start() {
    Subscribe(Broker::Of<BankMessage>(),
              [this](const BankMessage& message) { moneyLabel->text = ToReadableString(message.value); });
}
