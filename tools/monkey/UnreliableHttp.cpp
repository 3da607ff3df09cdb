/*
 * Stands between the game and the real HTTP service and spoils replies according to the line. Send
 * passes a request on at once but hands the game a transfer of its own, which Deliver fills during
 * the Transfers phase.
 */
#include "monkey/UnreliableHttp.h"

#include <nlohmann/json.hpp>

#include "fuzz/Mutations.h"
#include "platform/reactive/FrameLoop.h"
#include "platform/services/Services.h"

void UnreliableHttp::Install(const Line& line, Dice& dice) {
    // The current service is looked up before Provide replaces it, so the wrapper forwards to that
    // one and not to itself.
    Services::Current().Provide<Http>(std::make_shared<UnreliableHttp>(Service<Http>(), line, dice));
}

UnreliableHttp::UnreliableHttp(Http& server, const Line& line, Dice& dice) : server(server), line(line), dice(dice) {
    subscriptions.Add(Service<FrameLoop>().On(Phase::Transfers).Subscribe([this] {
        std::erase_if(relays, [this](const Relay& relay) { return Deliver(relay); });
    }));
}

std::shared_ptr<const HttpTransfer> UnreliableHttp::Send(const HttpRequest& request) {
    const auto transfer = std::make_shared<HttpTransfer>();
    relays.push_back({server.Send(request), transfer});
    return transfer;
}

bool UnreliableHttp::Deliver(const Relay& relay) {
    const std::shared_ptr<HttpTransfer> transfer = relay.toGame.lock();
    // The game has let go of its transfer, so the relay is dropped undelivered.
    if (!transfer) return true;
    // A slow line holds a finished reply back with a chance of 1 in 20 on each pass, about 20
    // passes on average.
    if (!relay.fromServer->isDone || (line == Line::Slow && !dice.OneIn(20))) return false;
    *transfer = *relay.fromServer;
    if (line == Line::Garbled && dice.OneIn(2)) transfer->text = Garbled(transfer->text);
    if (line == Line::Maintenance) transfer->text = "maintenance";
    // Only the reply is lost: the server has already handled the request.
    if (line == Line::Down) *transfer = {.isDone = true, .isNetworkError = dice.OneIn(2), .status = 503};
    return true;
}

std::string UnreliableHttp::Garbled(const std::string& reply) {
    // A server of another kind may answer with anything at all.
    if (reply.starts_with('{') && nlohmann::json::accept(reply)) return MutatedJson(reply, dice);
    if (dice.OneIn(2)) return WithDamagedBytes(reply, dice);
    return dice.OneOf({"", "-1", "2147483647", "-2147483648", "00010101000000", "99991231235959"});
}
