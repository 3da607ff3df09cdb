/*
 * Connects a game to its server, either the one set or one run inside this process. `Provide`
 * hands the engine the `Network` and the addresses that it settled on. `Send` then starts
 * transfers, and the frame loop's transfer phase moves them on through `Poll`. `Send` also notes
 * the game's local time, which serves its own server as a clock.
 */
#include "desktop/net/Network.h"

#include "desktop/Environment.h"
#include "platform/reactive/FrameLoop.h"
#include "platform/scene/Engine.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "server/GameServer.h"

namespace {

/// Where `glowreach-server` listens when it is given no options.
constexpr const char* testServerUrl = "http://127.0.0.1:8080/api/";

// Shifts UTC to local time, counts from 1970 and drops fractions: 10:00:00.7 UTC at an offset of
// two hours gives 12:00:00.
std::chrono::local_seconds WallTime(const Clock& clock) {
    const std::int64_t utc = clock.UtcTicks();
    const std::int64_t ticks = utc + clock.OffsetAt(utc) - Clock::unixEpochTicks;
    return std::chrono::local_seconds(std::chrono::seconds(ticks / Clock::ticksPerSecond));
}

}  // namespace

std::string Network::ConfiguredServerUrl() {
    const std::string url = EnvironmentValue("GLOWREACH_SERVER_URL");
    return url.empty() ? std::string(BuildSettings::serverUrl) : url;
}

void Network::Provide(Engine& engine, const HostSettings& settings) {
    // The constructor of `Network` finds the `FrameLoop` through `Service`, which is given no
    // engine, so this one must be current by then.
    engine.MakeCurrent();
    const auto network = std::make_shared<Network>(settings);
    engine.Provide<Http>(network);
    engine.Provide<ServerAddresses>(std::make_shared<ServerAddresses>(network->addresses));
}

Network::Network(const HostSettings& settings)
    : client({.patience = settings.patience, .authorities = EnvironmentValue("SSL_CERT_FILE")}) {
    addresses = settings.serverUrl.empty() ? StartOwnServer(settings.dataFolder)
                                           : ServerAddresses{settings.serverUrl, testServerUrl};
    // `subscriptions` is the last member and so the first destroyed, before the client that this
    // callback polls.
    subscriptions.Add(Service<FrameLoop>().On(Phase::Transfers).Subscribe([this] { client.Poll(); }));
}

// Here `GameServer` is a complete type, which `unique_ptr` needs to delete it.
Network::~Network() = default;

std::shared_ptr<const HttpTransfer> Network::Send(const HttpRequest& request) {
    // Set before sending, so that the game's own server doesn't date this request by the one
    // before.
    deviceTime = WallTime(Service<Clock>());
    return client.Send(request);
}

// A runtime error at the start isn't fatal: it is logged, and empty addresses are returned in
// place of the server's.
ServerAddresses Network::StartOwnServer(const std::filesystem::path& gameFolder) {
    try {
        ownServer = std::make_unique<GameServer>(ServerSettings{.database = gameFolder / "server.db",
                                                                // Its one player registers again from the save.
                                                                .isDamageSetAside = true,
                                                                .workers = 2,
                                                                .threads = 1,
                                                                // Only this game asks it.
                                                                .connectionsPerAddress = 0,
                                                                .connectionsPerNetwork = 0,
                                                                .registrations = 0,
                                                                .likes = 0,
                                                                .walks = 0,
                                                                .updates = 0,
                                                                .clock = [this] { return deviceTime.load(); }});
        return {ownServer->BaseUrl(), ownServer->BaseUrl()};
    } catch (const std::runtime_error& failure) {
        Log::Error("Playing without a game server: {}", failure.what());
        return {};
    }
}
