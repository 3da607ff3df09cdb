#include "server/GameServer.h"

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <csignal>

#include "server/HttpHead.h"
#include "server/RequestBody.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t longestHead = 8 << 10;
constexpr std::size_t longestBody = 256 << 10;
/// How long a refused client may go on sending, so that it reads the refusal before the connection is reset.
constexpr auto drainingPatience = 1s;
constexpr std::string_view headEnd = "\r\n\r\n";

void FreeContext(ssl_ctx_st* context) {
    SSL_CTX_free(context);
}

std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> MakeContext(const ServerSettings& settings) {
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context(nullptr, FreeContext);
    if (settings.certificate.empty() && settings.key.empty()) return context;
    context.reset(SSL_CTX_new(TLS_server_method()));
    if (!context || !SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) ||
        SSL_CTX_use_certificate_chain_file(context.get(), settings.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), settings.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        ERR_clear_error();
        throw std::runtime_error("The certificate or its key can't be used");
    }
    return context;
}

std::string_view Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        default: return "Internal Server Error";
    }
}

std::string ResponseText(int status, std::string_view text) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\nConnection: "
        "close\r\n\r\n{}",
        status, Reason(status), text.size(), text);
}

/// A write to a client that has hung up fails with EPIPE instead of stopping the process.
void IgnoreBrokenPipes() {
    sigset_t pipes;
    sigemptyset(&pipes);
    sigaddset(&pipes, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipes, nullptr);
}

std::string AddressOf(const sockaddr_storage& peer, socklen_t size) {
    char host[NI_MAXHOST] = "";
    getnameinfo(reinterpret_cast<const sockaddr*>(&peer), size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return host;
}

std::size_t MostArriving() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return std::clamp<rlim_t>(files.rlim_cur / 2, 16, 4096);
}

struct Answer {
    int status;
    std::string text;
};

Answer Serve(GameApi& api, const GameApi::Call& call, const GameApi::Request& request) {
    try {
        return {200, api.Answer(call, request)};
    } catch (const MalformedRequest& fault) {
        return {400, fault.what()};
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The game server could not answer {}: {}\n", call.name, failure.what());
        return {500, "error"};
    }
}

/// 0 without a Content-Length. Empty unless each Content-Length is the same plain number, since a body whose end is
/// in doubt is read as one thing here and as another by whatever passed it on.
std::optional<std::uint64_t> BodyLength(const HttpHead& head) {
    std::optional<std::uint64_t> length;
    for (const auto& [name, value] : head.headers) {
        if (name != "content-length") continue;
        std::uint64_t read = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
        if (error != std::errc() || end != value.data() + value.size() || (length && *length != read)) {
            return std::nullopt;
        }
        length = read;
    }
    return length.value_or(0);
}

/// Whether those bytes of the head that begins the text could be HTTP: no control characters but tabs, and each line
/// ended by CRLF. Each byte is judged with the one before it, so a CR at the end waits for the next.
bool CouldBeHead(std::string_view text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const unsigned char c = text[i];
        const bool isAfterCr = i > 0 && text[i - 1] == '\r';
        if ((c < ' ' && c != '\t' && c != '\r' && c != '\n') || c == 0x7f || (c == '\n') != isAfterCr) return false;
    }
    return true;
}

std::string PathOf(const GameApi::Call& call) {
    return fmt::format("/api/wzq/Wzqapi/{}", call.name);
}

}  // namespace

struct GameServer::Connection {
    Connection(int socket, AddressLimits& limits) : socket(socket), limits(limits) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (isCounted) limits.Close(address);
        tls.reset();
        close(socket);
    }

    /// Sends what fits of the answer without waiting, and ends the connection's side once it is all sent. False while
    /// the rest waits for the client to take some; true once it is done with, sent or failed.
    bool Reply() {
        while (answered < answer.size()) {
            const std::string_view rest = std::string_view(answer).substr(answered);
            std::size_t sent = 0;
            if (tls) {
                // On a retry, the same bytes again, as TLS wants.
                if (SSL_write_ex(tls.get(), rest.data(), rest.size(), &sent) != 1) {
                    const int error = SSL_get_error(tls.get(), 0);
                    ERR_clear_error();
                    return error != SSL_ERROR_WANT_WRITE;
                }
            } else {
                const ssize_t count = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
                if (count < 0 && errno == EINTR) continue;
                if (count < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
                sent = count;
            }
            answered += sent;
        }
        if (tls) {
            SSL_shutdown(tls.get());
            ERR_clear_error();
        } else {
            shutdown(socket, SHUT_WR);
        }
        return true;
    }

    /// Sends what fits without waiting.
    void Offer(std::string_view text) {
        if (tls) {
            std::size_t sent = 0;
            SSL_write_ex(tls.get(), text.data(), text.size(), &sent);
            ERR_clear_error();
        } else {
            [[maybe_unused]] const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        }
    }

    struct FreeTls {
        void operator()(SSL* tls) const { SSL_free(tls); }
    };

    const int socket;
    AddressLimits& limits;
    std::string address;
    bool isCounted = false;
    std::unique_ptr<SSL, FreeTls> tls;
    Clock::time_point deadline;
    std::string received;
    /// Where the body begins; 0 until the head has come.
    std::size_t bodyStart = 0;
    std::size_t bodyLength = 0;
    const GameApi::Call* call = nullptr;
    HttpHead head;
    bool wantsToWrite = false;
    /// Refused, and reading only so as to close cleanly.
    bool isDraining = false;
    /// Answered, and sending the answer.
    bool isReplying = false;
    std::string answer;
    std::size_t answered = 0;
};

GameServer::GameServer(const ServerSettings& settings)
    : api(settings),
      settings(settings),
      limits({.connections = settings.connectionsPerAddress,
              .registrations = settings.registrations,
              .likes = settings.likes,
              .walks = settings.walks}),
      tls(MakeContext(settings)) {
    const int port = Bind();
    wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const bool isIpv6 = settings.host.find(':') != std::string::npos;
    baseUrl = fmt::format("{}://{}:{}/api/", tls ? "https" : "http", isIpv6 ? "[" + settings.host + "]" : settings.host,
                          port);
    for (int i = 0; i < std::max(1, settings.workers); ++i) workers.emplace_back([this] { Work(); });
    gatherer = std::jthread([this] { Gather(); });
}

GameServer::~GameServer() {
    {
        const std::scoped_lock lock(mutex);
        stop = Stop::takingNoMore;
        Wake();
    }
    // They finish once the gatherer has passed on the last request.
    workers.clear();
    {
        const std::scoped_lock lock(mutex);
        stop = Stop::lastAnswers;
        Wake();
    }
    gatherer.join();
    if (listener >= 0) close(listener);
    close(wake);
}

void GameServer::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
}

int GameServer::Bind() {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string port = std::to_string(settings.port);
    const std::string failure = fmt::format("Can't listen on {} port {}", settings.host, settings.port);
    if (getaddrinfo(settings.host.c_str(), port.c_str(), &hints, &found) != 0) throw std::runtime_error(failure);
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    listener = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Not SO_REUSEPORT, which would let two servers share a port, each with a part of the players.
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (listener < 0 || bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error(failure);
    }
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                             : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

void GameServer::Gather() {
    IgnoreBrokenPipes();
    Arriving arriving;
    std::vector<pollfd> polled;
    bool isLeaving = false;
    while (true) {
        polled.assign({{listener, POLLIN, 0}, {wake, POLLIN, 0}});
        Clock::time_point soonest = Clock::now() + 1s;
        for (const auto& connection : arriving) {
            const bool isWriting = connection->isReplying || connection->wantsToWrite;
            polled.push_back({connection->socket, static_cast<short>(isWriting ? POLLOUT : POLLIN), 0});
            soonest = std::min(soonest, connection->deadline);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
        poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(0, wait.count())));

        const Clock::time_point now = Clock::now();
        auto index = polled.begin() + 2;
        for (auto connection = arriving.begin(); connection != arriving.end(); ++index) {
            const bool isOpen =
                (index->revents == 0 || ((*connection)->isReplying ? !(*connection)->Reply() : Receive(*connection))) &&
                now < (*connection)->deadline;
            connection = isOpen ? std::next(connection) : arriving.erase(connection);
        }
        if (polled[1].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
            const std::scoped_lock lock(mutex);
            for (std::unique_ptr<Connection>& connection : replying) {
                connection->isReplying = true;
                connection->deadline = now + settings.patience;
                arriving.push_back(std::move(connection));
            }
            replying.clear();
            if (stop != Stop::no && listener >= 0) {
                // New connections are refused, and what has not arrived whole never will be answered.
                close(listener);
                listener = -1;
                std::erase_if(arriving, [](const auto& connection) { return !connection->isReplying; });
                isClosing = true;
                arrived.notify_all();
            }
            isLeaving = stop == Stop::lastAnswers;
        }
        // Only answers are left by then, each sent or dropped by its deadline.
        if (isLeaving && arriving.empty()) return;
        if (listener >= 0 && polled[0].revents != 0) Accept(arriving);
    }
}

void GameServer::Accept(Arriving& arriving) {
    static const std::size_t mostArriving = MostArriving();
    // Only so many at a time, and far fewer than may be arriving: a flood of new connections must neither push out
    // those that have just come before they have been read, nor keep the server from stopping.
    for (std::size_t accepted = 0; accepted < mostArriving / 8; ++accepted) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of files: the connection that has been arriving longest gives way.
            if ((errno == EMFILE || errno == ENFILE) && !arriving.empty()) {
                arriving.pop_front();
                continue;
            }
            return;
        }
        auto connection = std::make_unique<Connection>(socket, limits);
        connection->address = AddressOf(peer, size);
        connection->isCounted = limits.Open(connection->address);
        if (!connection->isCounted) continue;
        if (arriving.size() >= mostArriving) arriving.pop_front();

        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connection->deadline = Clock::now() + settings.patience;
        if (tls) {
            connection->tls.reset(SSL_new(tls.get()));
            if (!connection->tls) continue;
            SSL_set_fd(connection->tls.get(), socket);
            SSL_set_accept_state(connection->tls.get());
        }
        arriving.push_back(std::move(connection));
    }
}

bool GameServer::Receive(std::unique_ptr<Connection>& pointer) {
    Connection& connection = *pointer;
    std::array<char, 16 << 10> buffer;
    for (int reads = 0;; ++reads) {
        std::size_t count = 0;
        if (connection.tls) {
            if (SSL_read_ex(connection.tls.get(), buffer.data(), buffer.size(), &count) != 1) {
                const int error = SSL_get_error(connection.tls.get(), 0);
                ERR_clear_error();
                connection.wantsToWrite = error == SSL_ERROR_WANT_WRITE;
                return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
            }
        } else {
            const ssize_t read = recv(connection.socket, buffer.data(), buffer.size(), 0);
            if (read < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            if (read == 0) return false;
            count = read;
        }
        // What a refused client goes on sending is thrown away a little at a time, so that it can't keep the others
        // waiting for as long as it sends.
        if (connection.isDraining) {
            if (reads >= 4) return true;
            continue;
        }

        connection.received.append(buffer.data(), count);
        if (connection.bodyStart == 0 && !FindHead(connection, count)) {
            // Refused. A plain connection is drained, so that the client reads the refusal before it is reset.
            if (connection.tls) return false;
            shutdown(connection.socket, SHUT_WR);
            connection.isDraining = true;
            connection.received = {};
            connection.deadline = Clock::now() + drainingPatience;
        } else if (connection.bodyStart != 0 &&
                   connection.received.size() >= connection.bodyStart + connection.bodyLength) {
            connection.received.resize(connection.bodyStart + connection.bodyLength);
            {
                const std::scoped_lock lock(mutex);
                queue.push_back(std::move(pointer));
            }
            arrived.notify_one();
            return false;
        }
    }
}

bool GameServer::FindHead(Connection& connection, std::size_t count) {
    // Only the new bytes, and the three before them, can complete the head.
    const std::size_t from = connection.received.size() - std::min(connection.received.size(), count + 3);
    const std::size_t end = connection.received.find(headEnd, from);
    // What no head holds, as when TLS is spoken to a plain port, is refused at once rather than waited on.
    const std::size_t headSize = end == std::string::npos ? connection.received.size() : end + headEnd.size();
    if (!CouldBeHead(connection.received, connection.received.size() - count, headSize)) {
        connection.Offer(ResponseText(400, "the request must be HTTP/1"));
        return false;
    }
    if (end == std::string::npos && connection.received.size() <= longestHead) return true;
    if (end == std::string::npos || end + headEnd.size() > longestHead) {
        connection.Offer(ResponseText(431, "the head must be shorter"));
        return false;
    }
    connection.bodyStart = end + headEnd.size();
    return Route(connection);
}

bool GameServer::Route(Connection& connection) {
    std::optional<HttpHead> head =
        HttpHead::Read(std::string_view(connection.received).substr(0, connection.bodyStart));
    if (!head) {
        connection.Offer(ResponseText(400, "the request must be HTTP/1"));
        return false;
    }
    const auto calls = GameApi::Calls();
    const auto call = std::ranges::find(calls, head->path, PathOf);
    const std::optional<std::uint64_t> length = BodyLength(*head);
    const bool isBounded =
        !head->Has("transfer-encoding") && !head->Has("content-encoding") && length && *length <= longestBody;
    if (call == calls.end()) {
        connection.Offer(ResponseText(404, "error"));
    } else if (head->method != call->method) {
        connection.Offer(ResponseText(400, fmt::format("the method must be {}", call->method)));
    } else if (!isBounded) {
        // The body of a call is JSON, sent as it is; anything else would have to be read or unpacked without bound.
        connection.Offer(ResponseText(400, "the body must be shorter, and sent as it is"));
    } else {
        connection.call = &*call;
        connection.bodyLength = *length;
        std::string expectation(head->Header("expect"));
        std::ranges::transform(expectation, expectation.begin(), [](unsigned char c) { return std::tolower(c); });
        if (expectation == "100-continue" && connection.received.size() < connection.bodyStart + *length) {
            connection.Offer("HTTP/1.1 100 Continue\r\n\r\n");
        }
        connection.head = std::move(*head);
        return true;
    }
    return false;
}

void GameServer::Work() {
    IgnoreBrokenPipes();
    std::unique_lock lock(mutex);
    while (true) {
        arrived.wait(lock, [this] { return !queue.empty() || isClosing; });
        if (queue.empty()) return;
        std::unique_ptr<Connection> connection = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        if (Answer(*connection)) connection.reset();
        lock.lock();
        if (connection) {
            replying.push_back(std::move(connection));
            Wake();
        }
    }
}

bool GameServer::Answer(Connection& connection) {
    const GameApi::Call& call = *connection.call;
    const std::string targetid = connection.head.Parameter("targetid");
    const std::string_view body = std::string_view(connection.received).substr(connection.bodyStart);
    // Refused as any call is, which the game reads as "error".
    const auto [status, text] = limits.Spend(connection.address, call.quota, Clock::now())
                                    ? Serve(api, call, {.body = body, .targetid = targetid})
                                    : ::Answer{429, "error"};
    connection.answer = ResponseText(status, text);
    return connection.Reply();
}
