#pragma once

#include "platform/reactive/Subject.h"
#include "platform/services/Services.h"

/// Carries messages between components that don't know each other, with one subject to a message type.
/// To receive: `Subscribe(Broker::Of<Message>(), ...)`.
struct Broker {
    template <class Message>
    static Subject<const Message&>& Of() {
        return Service<Channel<Message>>().subject;
    }

    template <class Message>
    static void Publish(const Message& message) {
        Of<Message>().Publish(message);
    }

private:
    template <class Message>
    struct Channel {
        Subject<const Message&> subject;
    };
};
