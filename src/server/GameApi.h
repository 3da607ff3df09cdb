#pragma once

#include <span>

#include "server/AddressLimits.h"
#include "server/PlayerStore.h"
#include "server/ServerSettings.h"

/// The thirteen calls of docs/protocol.md, apart from HTTP: each checks its request and answers with a text.
class GameApi {
public:
    struct Request {
        std::string_view body;
        /// The query parameter of that name.
        std::string_view targetid;
    };
    struct Call {
        std::string_view method;
        std::string_view name;
        std::string (GameApi::*answer)(const Request&);
        /// What each answer spends of the caller's address.
        Quota quota = Quota::none;
    };

    static std::span<const Call> Calls();

    explicit GameApi(ServerSettings settings) : settings(std::move(settings)) {}

    /// Throws a `MalformedRequest`, before anything has changed, or a `SqlError`.
    std::string Answer(const Call& call, const Request& request);
    /// Opened on first use. Most runs of the game ask their own server only for the time, and so never pay for it.
    PlayerStore& Store();

private:
    std::string Register(const Request& request);
    std::string UpdateUser(const Request& request);
    std::string GetRanking(const Request& request);
    std::string NewArrival(const Request& request);
    std::string GetLikePlayer(const Request& request);
    std::string GetPlayerRank(const Request& request);
    std::string GetUser(const Request& request);
    std::string GetLike(const Request& request);
    std::string SetLike(const Request& request);
    std::string GetMove(const Request& request);
    std::string RegisterMove(const Request& request);
    std::string GetNow(const Request& request);
    std::string GetRef(const Request& request);

    std::tm Now() const;

    const ServerSettings settings;
    std::mutex opening;
    std::optional<PlayerStore> store;
};
