#pragma once

#include <memory>
#include <string>

#include "server/GameApi.h"

/// Serves the game's calls over HTTP or HTTPS, on threads of its own, for as long as it lives. A pool of threads takes
/// the connections in, shakes hands and reads each request as it arrives, however slowly, for as long as it moves; the
/// workers answer only those that have arrived whole, the writes apart from the reads, and the pool sends what they
/// answer. A connection carries one request.
class GameServer {
public:
    /// Throws if it can't listen as the settings say, or a thread of its own can't start.
    explicit GameServer(const ServerSettings& settings);
    /// Answers the requests that have arrived, each client having as long as ever to take its answer, and drops those
    /// that are still arriving.
    ~GameServer();

    /// Ends in "api/".
    const std::string& BaseUrl() const;
    PlayerStore& Store();

    struct Front;

private:
    std::unique_ptr<Front> front;
};
