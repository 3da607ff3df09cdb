#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <thread>
#include <vector>

#include "server/GameApi.h"

struct ssl_ctx_st;

/// Serves the game's calls over HTTP or HTTPS, on threads of its own, for as long as it lives. One thread gathers the
/// requests as they arrive, however slowly, each within its deadline; the workers answer only those that have arrived
/// whole, and leave to that thread what a client is slow to take. A connection carries one request.
class GameServer {
public:
    /// Throws if it can't listen as the settings say.
    explicit GameServer(const ServerSettings& settings);
    /// Answers the requests that have arrived, each client having as long as ever to take its answer, and drops those
    /// that are still arriving.
    ~GameServer();

    /// Ends in "api/".
    const std::string& BaseUrl() const { return baseUrl; }
    PlayerStore& Store() { return api.Store(); }

    struct Connection;

private:
    using Arriving = std::list<std::unique_ptr<Connection>>;

    int Bind();
    void Gather();
    void Accept(Arriving& arriving);
    /// Reads what has come. False once the connection is done with: refused, passed on to a worker, or gone.
    bool Receive(std::unique_ptr<Connection>& connection);
    /// False if the head has been refused. Until the head has come, it waits, holding no more of it than it may take.
    bool FindHead(Connection& connection, std::size_t count);
    /// False if the head has been refused; otherwise the connection waits for its body.
    bool Route(Connection& connection);
    void Work();
    /// False if the client has yet to take some of the answer.
    bool Answer(Connection& connection);
    void Wake();

    GameApi api;
    const ServerSettings settings;
    AddressLimits limits;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tls;
    int listener = -1;
    int wake = -1;
    std::string baseUrl;

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::unique_ptr<Connection>> queue;
    /// Answers that the workers have left for the gatherer to send.
    std::vector<std::unique_ptr<Connection>> replying;
    /// Set by the gatherer once it has passed on its last request, after which the workers finish the queue.
    bool isClosing = false;
    /// Told to the gatherer: to drop what is arriving, then to leave once it has sent the last answers.
    enum class Stop { no, takingNoMore, lastAnswers } stop = Stop::no;
    std::vector<std::jthread> workers;
    std::jthread gatherer;
};
