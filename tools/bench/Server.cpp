#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <random>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "desktop/net/CurlHttp.h"
#include "drive/TempFolder.h"
#include "server/GameServer.h"

namespace {

constexpr int playerCount = 100'000;
constexpr int clientCount = 8;
constexpr int requestsPerClient = 250;
/// These rooms are popular: they have many likes and all the move logs that a room keeps.
constexpr int popularRooms = 10;

/// About the sizes of a full room and of a whole walk.
const std::string snapshot(1500, 'S');
const std::string moveLog(700, 'M');

std::string Guid(int player) {
    return fmt::format("{:064x}", player);
}

/// One player's game, asking with made-up values.
class Client {
public:
    Client(std::string baseUrl, int number) : baseUrl(std::move(baseUrl)), random(number + 1) {}

    /// Sends the call, and tells how long its reply took.
    double Time(const GameApi::Call& call) {
        const HttpRequest request = RequestFor(call);
        std::shared_ptr<const HttpTransfer> transfer;
        const double taken = Milliseconds([&] {
            transfer = http.Send(request);
            http.Poll();
        });
        if (transfer->status != 200 || transfer->text == "error" ||
            (call.name == "updateuser" && transfer->text == "0")) {
            throw std::runtime_error(fmt::format("the server failed at {}: {}", call.name, transfer->text));
        }
        return taken;
    }

private:
    int Draw(int most) { return std::uniform_int_distribution(1, most)(random); }

    HttpRequest RequestFor(const GameApi::Call& call) {
        const int player = Draw(playerCount);
        const std::string url = fmt::format("{}wzq/Wzqapi/{}", baseUrl, call.name);
        if (call.method == "GET") return {.url = fmt::format("{}?targetid={}", url, player)};
        return {.method = HttpRequest::Method::Post, .url = url, .body = BodyFor(call.name, player)};
    }

    std::string BodyFor(std::string_view name, int player) {
        const int room = Draw(popularRooms);
        const double view = std::pow(10.0, Draw(100'000) / 1000.0);
        if (name == "reg" || name == "updateuser") {
            const std::string guid = Guid(name == "reg" ? playerCount + Draw(1 << 30) : player);
            return fmt::format(
                R"({{"id":{},"guid":"{}","view":{},"streamerName":"Player","streamerID":1,"message":"Hi",)"
                R"("userdata":"{}","playTime":"01:00:00","appVer":"1.0.0"}})",
                player, guid, view, snapshot);
        }
        if (name == "regmove")
            return fmt::format(R"({{"userdataid":{},"targetid":{},"streamerid":1,"log":"{}"}})", room, player, moveLog);
        // Player 1 has liked enough rooms to fill a list.
        const int user = name == "getlikeplayer" ? 1 : player;
        return fmt::format(R"({{"targetid":{},"userid":{},"like":1,"userdataid":{},"view":{}}})", room, user, player,
                           view);
    }

    const std::string baseUrl;
    std::minstd_rand random;
    CurlHttp http{{.patience = std::chrono::seconds(30)}};
};

void Populate(PlayerStore& store) {
    std::minstd_rand random;
    std::vector<PlayerProfile> batch;
    for (int player = 1; player <= playerCount; ++player) {
        const double view = std::pow(10.0, std::uniform_real_distribution(0.0, 100.0)(random));
        batch.push_back({Guid(player), view, fmt::format("Player {}", player), 1, "Hi", snapshot, "01:00:00", "1.0.0",
                         "2026/03/01 12:00"});
        if (player % 5000 == 0) store.Register(std::exchange(batch, {}));
    }
    for (int room = 1; room <= PlayerStore::longestList; ++room) store.AddLike(room * 997, 1);
    for (int i = 0; i < popularRooms * PlayerStore::moveLogsPerRoom; ++i) {
        store.AddMoveLog(1 + i % popularRooms, 1 + i, moveLog);
    }
}

/// All the clients send the call at once, each again as soon as it has its reply.
double Percentile99(std::list<Client>& clients, const GameApi::Call& call) {
    std::vector<std::future<std::vector<double>>> runs;
    for (Client& client : clients) {
        runs.push_back(std::async(std::launch::async, [&] {
            std::vector<double> times(requestsPerClient);
            std::ranges::generate(times, [&] { return client.Time(call); });
            return times;
        }));
    }
    std::vector<double> times;
    for (auto& run : runs) std::ranges::copy(run.get(), std::back_inserter(times));
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

}  // namespace

/// The 99th percentile of the game server's slowest call, over the loopback, with its database on the disk.
double ServerP99Ms() {
    const TempFolder folder;
    // Its clients all ask from one address, as fast as they can.
    GameServer server(
        {.database = folder.Path() / "server.db", .registrations = 0, .likes = 0, .walks = 0, .updates = 0});
    Populate(server.Store());

    std::list<Client> clients;
    for (int number = 0; number < clientCount; ++number) clients.emplace_back(server.BaseUrl(), number);
    double slowest = 0;
    for (const GameApi::Call& call : GameApi::Calls()) slowest = std::max(slowest, Percentile99(clients, call));
    return slowest;
}
