#pragma once

#include "fuzz/Dice.h"
#include "platform/reactive/Subscription.h"
#include "platform/services/Http.h"

/// Stands between the game and its server, and makes the line as good or as bad as it is told to.
class UnreliableHttp : public Http {
public:
    enum class Line { Up, Slow, Garbled, Maintenance, Down };

    /// In front of the current run's client. `line` may change at any time, and must outlive the run.
    static void Install(const Line& line, Dice& dice);

    UnreliableHttp(Http& server, const Line& line, Dice& dice);

    std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) override;

private:
    struct Relay {
        std::shared_ptr<const HttpTransfer> fromServer;
        std::weak_ptr<HttpTransfer> toGame;
    };

    bool Deliver(const Relay& relay);
    std::string Garbled(const std::string& reply);

    Http& server;
    const Line& line;
    Dice& dice;
    std::vector<Relay> relays;
    Subscriptions subscriptions;
};
