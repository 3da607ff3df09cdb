#pragma once

#include <future>
#include <memory>

#include "server/GameApi.h"

namespace httplib {
class Server;
}

/// Serves the game's calls over HTTP or HTTPS, on threads of its own, for as long as it lives.
class GameServer {
public:
    /// Throws if it can't listen as the settings say.
    explicit GameServer(const ServerSettings& settings);
    /// Finishes the requests that it has accepted.
    ~GameServer();

    /// Ends in "api/".
    const std::string& BaseUrl() const { return baseUrl; }
    PlayerStore& Store() { return api.Store(); }

private:
    void Route();
    int Bind(const ServerSettings& settings);

    GameApi api;
    std::unique_ptr<httplib::Server> http;
    std::string baseUrl;
    std::future<bool> listening;
};
