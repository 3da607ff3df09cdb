/*
 * Subscribes a label at its start and writes the value of each message into it as readable text.
 */
#include "stream/wallets/ViewTextLabel.h"

#include "foundation/text/DoubleExtensions.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Label.h"

void ViewTextLabel::Start() {
    Subscribe(Broker::Of<ViewMessage>(),
              [this](const ViewMessage& message) { label->text = ToReadableString(message.value); });
}
