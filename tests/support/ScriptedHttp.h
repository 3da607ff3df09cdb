#pragma once

#include <map>

#include "platform/reactive/Subscription.h"
#include "platform/services/Http.h"

class Player;

/// Stands between a game and its server, to see what is sent and to make things go wrong. A call is named by the last
/// part of its path, such as "getranking"; one that has no script goes on to the server.
class ScriptedHttp : public Http {
public:
    /// It lasts until the player's game is closed.
    static ScriptedHttp& Install(Player& player);

    explicit ScriptedHttp(Http& server) : server(server) {}

    // Each holds for every such call from now on, and for any that is hanging.
    void Answer(const std::string& call, std::string text, int status = 200);
    void Refuse(const std::string& call);
    /// Never ends, and moves nothing.
    void Hang(const std::string& call) { scripts[call] = {}; }
    /// Never ends, and moves a byte each frame.
    void Trickle(const std::string& call) { scripts[call] = {.progress = 1}; }
    void Restore(const std::string& call) { scripts.erase(call); }

    /// Every request so far, or those of one call.
    std::vector<HttpRequest> Sent(std::string_view call = {}) const;
    /// How many requests the game is still waiting for.
    std::size_t InFlight() const;

    std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) override;

private:
    void Deliver();

    Http& server;
    std::map<std::string, HttpTransfer> scripts;
    std::vector<HttpRequest> sent;
    std::vector<std::pair<std::string, std::weak_ptr<HttpTransfer>>> waiting;
    Subscriptions subscriptions;
};
