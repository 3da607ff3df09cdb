#pragma once

#include <atomic>
#include <filesystem>

#include "desktop/CommonServices.h"
#include "desktop/net/CurlHttp.h"
#include "platform/reactive/Subscription.h"

class GameServer;

/// A game's way to its server. When no address is set, it runs a server of its own on a free loopback port, with the
/// database in the game's folder and the time of the game's `Clock`.
class Network : public Http {
public:
    /// `GLOWREACH_SERVER_URL`, or else the build's address.
    static std::string ConfiguredServerUrl();
    /// Gives the run its `Http` and its `ServerAddresses`.
    static void Provide(Engine& engine, const HostSettings& settings);

    explicit Network(const HostSettings& settings);
    ~Network() override;

    std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) override;

private:
    ServerAddresses StartOwnServer(const std::filesystem::path& gameFolder);

    /// The clock as the last request left, since the server's threads must not read the `Clock` itself.
    std::atomic<std::chrono::local_seconds> deviceTime;
    /// Outlives the client, whose closed connections let it stop at once.
    std::unique_ptr<GameServer> ownServer;
    CurlHttp client;
    ServerAddresses addresses;
    Subscriptions subscriptions;
};
