#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "desktop/net/CurlHttp.h"
#include "drive/SelfSignedCertificate.h"
#include "drive/TempFolder.h"
#include "server/GameServer.h"

namespace {

using namespace std::chrono_literals;

/// How long a crowd goes at the server before the calls are timed, and at most in all.
constexpr auto warmUp = 500ms;
constexpr auto longest = 8s;
constexpr int timedCalls = 20;

/// The first flight of a TLS client, made once: replayed, it costs the server a handshake and its sender nothing.
std::string ClientHello() {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    BIO* sent = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), sent);
    SSL_set_connect_state(tls.get());
    SSL_do_handshake(tls.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// A connection from that address on the loopback; -1 if it can't be made.
int Connect(const std::string& from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

/// Reads what comes within a second, until the server has said something and, if asked, until it hangs up.
void Await(int socket, bool isToTheEnd) {
    std::array<char, 16 << 10> buffer;
    for (pollfd polled{socket, POLLIN, 0}; poll(&polled, 1, 1000) == 1;) {
        if (recv(socket, buffer.data(), buffer.size(), 0) <= 0 || !isToTheEnd) return;
    }
}

/// Each of the addresses sends that again and again, from as many threads, until the calls are timed.
class Crowd {
public:
    Crowd(int port, int addresses, int threadsEach, std::function<std::string(int)> from,
          std::function<std::string(int)> request, bool isAnswerAwaited)
        : end(std::chrono::steady_clock::now() + longest) {
        for (int i = 0; i < addresses * threadsEach; ++i) {
            threads.emplace_back([=, this] {
                const std::string address = from(i % addresses);
                const std::string text = request(i % addresses);
                while (!isDone && std::chrono::steady_clock::now() < end) {
                    const int socket = Connect(address, port);
                    if (socket < 0) continue;
                    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
                    Await(socket, isAnswerAwaited);
                    // Reset, as a client that wants only to spend the server's time would.
                    const linger reset{.l_onoff = 1, .l_linger = 0};
                    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                    close(socket);
                }
            });
        }
        std::this_thread::sleep_for(warmUp);
    }
    ~Crowd() { isDone = true; }

private:
    const std::chrono::steady_clock::time_point end;
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> threads;
};

/// The median of one player's calls, each on a connection of its own, as the game makes them.
double TimedCalls(const std::string& url, const std::string& authorities) {
    CurlHttp http({.patience = std::chrono::seconds(30), .authorities = authorities});
    std::vector<double> times;
    for (int call = 0; call < timedCalls; ++call) {
        std::shared_ptr<const HttpTransfer> transfer;
        times.push_back(Milliseconds([&] {
            transfer = http.Send({.url = url + "wzq/Wzqapi/getnow?p=pc"});
            http.Poll();
        }));
        if (transfer->status != 200) throw std::runtime_error(fmt::format("the server answered {}", transfer->status));
        std::this_thread::sleep_for(20ms);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

/// A player's call while 50 addresses, each of a network of its own, replay a TLS handshake's first flight and hang up
/// as soon as the server has answered it.
double ServerHandshakeFloodMs() {
    const TempFolder folder;
    const std::filesystem::path certificate = folder.Path() / "localhost.pem";
    WriteSelfSignedCertificate(certificate, CertificateKey::RSA);
    const GameServer server({.database = folder.Path() / "server.db", .certificate = certificate, .key = certificate});
    std::string url = server.BaseUrl();
    url.replace(url.find("127.0.0.1"), 9, "localhost");
    const std::string hello = ClientHello();
    const Crowd flood(
        PortOf(url), 50, 3, [](int i) { return fmt::format("127.{}.0.1", 10 + i); }, [&](int) { return hello; }, false);
    return TimedCalls(url, certificate);
}

/// `getnow`, which needs no database, while 256 addresses each upload a whole room again and again.
double ServerReadBesideWritesMs() {
    const TempFolder folder;
    GameServer server({.database = folder.Path() / "server.db", .updates = 0});
    constexpr int players = 256;
    const auto guid = [](int i) { return fmt::format("{:064x}", i + 1); };
    std::vector<PlayerProfile> profiles;
    for (int i = 0; i < players; ++i) profiles.push_back({.guid = guid(i)});
    server.Store().Register(profiles);
    const std::string room(128 << 10, 'S');
    const auto update = [&](int i) {
        const std::string body = fmt::format(
            R"({{"id":{},"guid":"{}","view":1,"streamerName":"","streamerID":1,"message":"","userdata":"{}",)"
            R"("playTime":"","appVer":""}})",
            i + 1, guid(i), room);
        return fmt::format("POST /api/wzq/Wzqapi/updateuser HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{}",
                           body.size(), body);
    };
    const Crowd writers(
        PortOf(server.BaseUrl()), players, 1, [](int i) { return fmt::format("127.100.{}.1", i); }, update, true);
    return TimedCalls(server.BaseUrl(), {});
}
