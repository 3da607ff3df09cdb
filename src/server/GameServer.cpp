#include "server/GameServer.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <charconv>
#include <deque>
#include <future>
#include <sstream>
#include <type_traits>
#include <unordered_map>

#include "server/Query.h"
#include "server/RequestBody.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

constexpr std::size_t longestHead = 8 << 10;
constexpr std::size_t longestBody = 256 << 10;
/// What each connection reads at a time.
constexpr std::size_t readSize = 4 << 10;
/// What OpenSSL's records take for each connection, coming and going.
constexpr std::size_t tlsBuffers = 34 << 10;
/// An answer is sent a piece at a time, each with its own deadline, so that one that keeps being taken has time.
constexpr std::size_t answerPiece = 16 << 10;
/// How long a refused or answered client may go on sending, so that it reads its answer before the connection is reset.
constexpr auto drainingPatience = 1s;
/// What each byte that has come adds to a request's deadline: a link that moves 1 KB a second never runs out of time.
constexpr auto timePerByte = 1ms;
/// How long the server waits to take in a new connection when it has no file left for it.
constexpr auto outOfFilesPause = 50ms;
constexpr std::string_view headEnd = "\r\n\r\n";

std::optional<asio::ssl::context> MakeContext(const ServerSettings& settings) {
    if (settings.certificate.empty() && settings.key.empty()) return std::nullopt;
    std::optional<asio::ssl::context> context(std::in_place, asio::ssl::context::tls_server);
    SSL_CTX* native = context->native_handle();
    // Only forward secrecy: TLS 1.3, whose suites all have it, and TLS 1.2 with ephemeral elliptic-curve keys.
    SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_COMPRESSION);
    if (!SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) ||
        SSL_CTX_set_cipher_list(native, "ECDHE+AESGCM:ECDHE+CHACHA20") != 1 ||
        SSL_CTX_use_certificate_chain_file(native, settings.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(native, settings.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(native) != 1) {
        ERR_clear_error();
        throw std::runtime_error("The certificate or its key can't be used");
    }
    return context;
}

std::string ResponseText(int status, std::string_view text) {
    http::response<http::string_body> response(static_cast<http::status>(status), 11);
    response.set(http::field::content_type, "text/plain; charset=utf-8");
    response.keep_alive(false);
    response.body() = text;
    response.prepare_payload();
    std::ostringstream serialized;
    serialized << response;
    return std::move(serialized).str();
}

std::string AddressOf(const tcp::endpoint& peer) {
    const asio::ip::address address = peer.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

void CloseOnExec(int socket) {
    fcntl(socket, F_SETFD, fcntl(socket, F_GETFD) | FD_CLOEXEC);
}

std::size_t MostConnections(const ServerSettings& settings) {
    if (settings.mostConnections > 0) return settings.mostConnections;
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
std::optional<std::uint64_t> BodyLength(const http::request<http::string_body>& request) {
    std::optional<std::uint64_t> length;
    for (const auto& field : request) {
        if (!beast::iequals(field.name_string(), "content-length")) continue;
        const std::string_view value = field.value();
        std::uint64_t read = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
        if (error != std::errc() || end != value.data() + value.size() || (length && *length != read)) {
            return std::nullopt;
        }
        length = read;
    }
    return length.value_or(0);
}

/// Whether those bytes of the head that begins the text could be HTTP: no control characters but tabs, each line ended
/// by CRLF, and none folded onto the one before. Each byte is judged with the one before it, so a CR at the end waits
/// for the next.
bool CouldBeHead(std::string_view text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const unsigned char c = text[i];
        const bool isAfterCr = i > 0 && text[i - 1] == '\r';
        const bool isFolded = (c == ' ' || c == '\t') && i > 0 && text[i - 1] == '\n';
        if ((c < ' ' && c != '\t' && c != '\r' && c != '\n') || c == 0x7f || (c == '\n') != isAfterCr || isFolded) {
            return false;
        }
    }
    return true;
}

std::string PathOf(const GameApi::Call& call) {
    return fmt::format("/api/wzq/Wzqapi/{}", call.name);
}

/// Threads that run what they are given, in order.
class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { Stop(); }

    /// Throws, with none left running, if one of them can't start.
    void Start(int count) {
        try {
            for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    void Post(std::function<void()> task) {
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
        }
        arrived.notify_one();
    }
    /// Once what has been given is done.
    void Stop() {
        {
            const std::scoped_lock lock(mutex);
            isClosing = true;
        }
        arrived.notify_all();
        threads.clear();
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            arrived.wait(lock, [this] { return !tasks.empty() || isClosing; });
            if (tasks.empty()) return;
            const std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::function<void()>> tasks;
    bool isClosing = false;
    std::vector<std::jthread> threads;
};

/// The bytes that the server holds for its connections, bounded.
class Budget {
public:
    explicit Budget(std::size_t most) : most(most) {}

    /// False, and nothing taken, if they would go over.
    bool Take(std::size_t bytes) {
        std::size_t now = used.load();
        do {
            if (bytes > most - std::min(most, now)) return false;
        } while (!used.compare_exchange_weak(now, now + bytes));
        return true;
    }
    /// Even over the bound, for what is already held.
    void Add(std::size_t bytes) { used += bytes; }
    void Give(std::size_t bytes) { used -= bytes; }

private:
    const std::size_t most;
    std::atomic<std::size_t> used = 0;
};

/// A connection, from its first byte to its last.
class Exchange {
public:
    virtual ~Exchange() = default;
    /// Closes it unless its request has arrived whole; from any thread, holding it.
    virtual void Drop() = 0;
};

}  // namespace

struct GameServer::Front {
    explicit Front(const ServerSettings& settings);
    Front(const Front&) = delete;
    Front& operator=(const Front&) = delete;

    int Bind();
    void Start();
    /// Once every answer has been sent or has run out of time; whatever was started.
    void Stop();
    void Accept();
    void Admit(tcp::socket socket);
    void Log(std::string_view address, std::string_view call, int status, Clock::time_point start) const;
    /// False if the server is full or stopping; otherwise the exchange is counted until it ends.
    bool Enter(const std::shared_ptr<Exchange>& exchange);
    void Leave(Exchange& exchange);

    GameApi api;
    const ServerSettings settings;
    AddressLimits limits;
    Budget budget;
    const std::size_t mostConnections;

    std::mutex mutex;
    std::condition_variable ended;
    /// Only weakly, so that a stop never touches one that is ending.
    std::unordered_map<const Exchange*, std::weak_ptr<Exchange>> exchanges;
    bool isStopped = false;

    Pool readers;
    Pool writers;
    asio::io_context io;
    std::optional<asio::ssl::context> tls;
    asio::strand<asio::io_context::executor_type> accepting;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    std::string baseUrl;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<std::jthread> threads;
    bool isAccepting = false;
};

namespace {

template <class Stream>
class Session final : public Exchange, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool isTls = !std::is_same_v<Stream, beast::tcp_stream>;

    Session(GameServer::Front& front, tcp::socket socket, std::string address, std::size_t reserved)
        : front(front), stream(MakeStream(front, std::move(socket))), address(std::move(address)), reserved(reserved) {
        parser.header_limit(longestHead);
        parser.body_limit(longestBody);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() override {
        front.Leave(*this);
        front.limits.Close(address);
        front.budget.Give(reserved);
    }

    void Begin() {
        if constexpr (isTls) {
            Tcp().expires_at(start + front.settings.patience);
            stream.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](ErrorCode error) {
                if (!error) self->Read();
            });
        } else {
            Read();
        }
    }

    void Drop() override {
        asio::post(Tcp().get_executor(), [self = this->shared_from_this()] {
            if (self->state != State::answering) self->Tcp().close();
        });
    }

    auto Executor() { return Tcp().get_executor(); }

private:
    enum class State { arriving, answering, closing };

    static Stream MakeStream(GameServer::Front& front, tcp::socket socket) {
        if constexpr (isTls) {
            return Stream(beast::tcp_stream(std::move(socket)), *front.tls);
        } else {
            return Stream(std::move(socket));
        }
    }

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

    /// The patience since the last byte, and no more than the patience since the start with a millisecond for each
    /// byte that has moved since: a client that keeps up a kilobyte a second always has time, one that drips doesn't.
    Clock::time_point Deadline() const {
        const auto earned = static_cast<std::int64_t>(moved) * timePerByte;
        return std::min(last + front.settings.patience, start + front.settings.patience + earned);
    }

    void Read() {
        Tcp().expires_at(Deadline());
        stream.async_read_some(asio::buffer(chunk),
                               [self = this->shared_from_this()](ErrorCode error, std::size_t count) {
                                   if (error) return;
                                   self->moved += count;
                                   self->last = Clock::now();
                                   self->Take(std::string_view(self->chunk.data(), count));
                               });
    }

    void Take(std::string_view bytes) {
        if (!parser.is_header_done()) {
            if (!front.budget.Take(bytes.size())) return Refuse(503, "the server is busy");
            reserved += bytes.size();
            const std::size_t before = head.size();
            head.append(bytes);
            // Only the new bytes, and the three before them, can complete the head. What no head holds, as when TLS
            // is spoken to a plain port, is refused at once rather than waited on.
            const std::size_t end = head.find(headEnd, before - std::min<std::size_t>(before, 3));
            const std::size_t headSize = end == std::string::npos ? head.size() : end + headEnd.size();
            if (!CouldBeHead(head, before, headSize)) return Refuse(400, "the request must be HTTP/1");
            if (headSize > longestHead) return Refuse(431, "the head must be shorter");
            if (end == std::string::npos) return Read();
            ErrorCode error;
            parser.put(asio::buffer(head.data(), headSize), error);
            if (error || !parser.is_header_done()) return Refuse(400, "the request must be HTTP/1");
            if (!Route()) return;
            bodyStart = headSize;
            if (IsContinueAwaited()) {
                answer = "HTTP/1.1 100 Continue\r\n\r\n";
                Tcp().expires_at(Deadline());
                asio::async_write(stream, asio::buffer(answer),
                                  [self = this->shared_from_this()](ErrorCode failure, std::size_t) {
                                      if (!failure)
                                          self->TakeBody(std::string_view(self->head).substr(self->bodyStart));
                                  });
                return;
            }
            bytes = std::string_view(head).substr(headSize);
        }
        TakeBody(bytes);
    }

    void TakeBody(std::string_view bytes) {
        while (!bytes.empty() && !parser.is_done()) {
            ErrorCode error;
            const std::size_t used = parser.put(asio::buffer(bytes.data(), bytes.size()), error);
            if (error == http::error::need_more) error = {};
            if (error) return Refuse(400, "the body must be shorter, and sent as it is");
            if (used == 0) break;
            bytes.remove_prefix(used);
        }
        // What follows the body is not read as a request of its own.
        if (parser.is_done()) return Dispatch();
        Read();
    }

    /// False if the head has been refused; otherwise the body is awaited, its length held from the budget.
    bool Route() {
        const http::request<http::string_body>& request = parser.get();
        const std::string_view target = request.target();
        if (!target.starts_with('/') || (request.version() != 10 && request.version() != 11)) {
            Refuse(400, "the request must be HTTP/1");
            return false;
        }
        const std::size_t queryStart = target.find('?');
        if (queryStart != std::string_view::npos) query = target.substr(queryStart + 1);
        const auto calls = GameApi::Calls();
        const auto found = std::ranges::find(calls, target.substr(0, queryStart), PathOf);
        const std::optional<std::uint64_t> length = BodyLength(request);
        const bool isBounded = request.find(http::field::transfer_encoding) == request.end() &&
                               request.find(http::field::content_encoding) == request.end() && length &&
                               *length <= longestBody;
        if (found == calls.end()) {
            Refuse(404, "error");
        } else if (request.method_string() != found->method) {
            call = &*found;
            Refuse(400, fmt::format("the method must be {}", found->method));
        } else if (!isBounded) {
            // The body of a call is JSON, sent as it is; anything else would have to be read or unpacked without
            // bound.
            call = &*found;
            Refuse(400, "the body must be shorter, and sent as it is");
        } else if (!front.budget.Take(*length)) {
            call = &*found;
            Refuse(503, "the server is busy");
        } else {
            call = &*found;
            reserved += *length;
            return true;
        }
        return false;
    }

    bool IsContinueAwaited() const {
        const auto expectation = parser.get().find(http::field::expect);
        const std::uint64_t length = parser.content_length().value_or(0);
        return expectation != parser.get().end() && beast::iequals(expectation->value(), "100-continue") &&
               head.size() - bodyStart < length;
    }

    void Dispatch() {
        state = State::answering;
        if (!front.limits.Spend(address, call->quota, Clock::now())) return Reply({429, "error"});
        // Those that need no database are answered at once, and reads wait for no write.
        if (front.settings.isUnderMaintenance || call->name == "getnow" || call->name == "getref") {
            return Reply(Answered());
        }
        (call->quota == Quota::none ? front.readers : front.writers).Post([self = this->shared_from_this()] {
            Answer answer = self->Answered();
            asio::post(self->Tcp().get_executor(),
                       [self, answer = std::move(answer)]() mutable { self->Reply(std::move(answer)); });
        });
    }

    Answer Answered() {
        const std::string targetid = QueryParameter(query, "targetid");
        return Serve(front.api, *call, {.body = parser.get().body(), .targetid = targetid});
    }

    void Reply(Answer reply) {
        front.Log(address, call->name, reply.status, start);
        Send(ResponseText(reply.status, reply.text));
    }

    void Refuse(int status, std::string_view text) {
        state = State::closing;
        front.Log(address, call ? call->name : "-", status, start);
        Send(ResponseText(status, text));
    }

    void Send(std::string text) {
        front.budget.Add(text.size());
        reserved += text.size();
        answer = std::move(text);
        start = last = Clock::now();
        moved = 0;
        SendMore();
    }

    void SendMore() {
        if (answered == answer.size()) return Finish();
        Tcp().expires_at(Deadline());
        const std::size_t size = std::min(answerPiece, answer.size() - answered);
        asio::async_write(stream, asio::buffer(answer.data() + answered, size),
                          [self = this->shared_from_this()](ErrorCode error, std::size_t count) {
                              if (error) return;
                              self->answered += count;
                              self->moved += count;
                              self->last = Clock::now();
                              self->SendMore();
                          });
    }

    /// Tells the client that the answer is whole, and reads what it still sends until it hangs up, so that the answer
    /// isn't lost to a reset. Over TLS the end of an answered request is said in TLS first, which a client that goes on
    /// sending may break off.
    void Finish() {
        state = State::closing;
        drainEnd = Clock::now() + drainingPatience;
        if constexpr (isTls) {
            if (call && parser.is_done()) {
                Tcp().expires_at(drainEnd);
                stream.async_shutdown([self = this->shared_from_this()](ErrorCode) { self->HangUp(); });
                return;
            }
        }
        HangUp();
    }

    void HangUp() {
        ErrorCode error;
        Tcp().socket().shutdown(tcp::socket::shutdown_send, error);
        Drain();
    }

    /// What comes is thrown away as it is, without being decrypted.
    void Drain() {
        Tcp().expires_at(drainEnd);
        Tcp().async_read_some(asio::buffer(chunk), [self = this->shared_from_this()](ErrorCode error, std::size_t) {
            if (!error) self->Drain();
        });
    }

    GameServer::Front& front;
    Stream stream;
    const std::string address;
    /// Held from the budget.
    std::size_t reserved;
    State state = State::arriving;
    /// Of the request, and then of the answer.
    Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    std::size_t moved = 0;
    Clock::time_point drainEnd;
    std::array<char, readSize> chunk;
    std::string head;
    std::size_t bodyStart = 0;
    http::request_parser<http::string_body> parser;
    const GameApi::Call* call = nullptr;
    std::string query;
    std::string answer;
    std::size_t answered = 0;
};

}  // namespace

GameServer::Front::Front(const ServerSettings& settings)
    : api(settings),
      settings(settings),
      limits({.connections = settings.connectionsPerAddress,
              .registrations = settings.registrations,
              .likes = settings.likes,
              .walks = settings.walks,
              .updates = settings.updates,
              .networkConnections = settings.connectionsPerNetwork}),
      budget(settings.bufferedBytes),
      mostConnections(MostConnections(settings)),
      tls(MakeContext(settings)),
      accepting(asio::make_strand(io)),
      acceptor(accepting),
      pause(accepting) {
    const int port = Bind();
    const bool isIpv6 = settings.host.find(':') != std::string::npos;
    baseUrl = fmt::format("{}://{}:{}/api/", tls ? "https" : "http", isIpv6 ? "[" + settings.host + "]" : settings.host,
                          port);
}

int GameServer::Front::Bind() {
    const std::string failure = fmt::format("Can't listen on {} port {}", settings.host, settings.port);
    ErrorCode error;
    tcp::resolver resolver(io);
    const auto found = resolver.resolve(settings.host, std::to_string(settings.port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || found.empty()) throw std::runtime_error(failure);
    const tcp::endpoint endpoint = *found.begin();
    // Not SO_REUSEPORT, which would let two servers share a port, each with a part of the players.
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error(failure);
    CloseOnExec(acceptor.native_handle());
    return acceptor.local_endpoint().port();
}

void GameServer::Front::Start() {
    readers.Start(std::max(1, settings.workers));
    writers.Start(std::max(1, settings.workers));
    work.emplace(io.get_executor());
    for (int i = 0; i < std::max(1, settings.threads); ++i) {
        threads.emplace_back([this] {
            while (true) {
                try {
                    io.run();
                    return;
                } catch (const std::exception& failure) {
                    fmt::print(stderr, "The game server's thread went on after: {}\n", failure.what());
                }
            }
        });
    }
    isAccepting = true;
    asio::post(accepting, [this] { Accept(); });
}

void GameServer::Front::Stop() {
    ErrorCode error;
    if (isAccepting) {
        std::promise<void> closed;
        asio::post(accepting, [&] {
            ErrorCode ignored;
            acceptor.close(ignored);
            pause.cancel();
            closed.set_value();
        });
        closed.get_future().wait();
        isAccepting = false;
    } else {
        acceptor.close(error);
    }
    std::vector<std::shared_ptr<Exchange>> open;
    {
        const std::scoped_lock lock(mutex);
        isStopped = true;
        for (const auto& [key, exchange] : exchanges) {
            if (std::shared_ptr<Exchange> held = exchange.lock()) open.push_back(std::move(held));
        }
    }
    // What has not arrived whole never will be answered; the answers are sent, each by its deadline. Each is let go
    // of outside the lock, which its end takes.
    for (const std::shared_ptr<Exchange>& exchange : open) exchange->Drop();
    open.clear();
    {
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return exchanges.empty(); });
    }
    readers.Stop();
    writers.Stop();
    work.reset();
    io.stop();
    threads.clear();
}

void GameServer::Front::Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](ErrorCode error, tcp::socket socket) {
        if (!acceptor.is_open() || error == asio::error::operation_aborted) return;
        if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
            error == asio::error::no_memory || error.value() == ENFILE) {
            // Out of files: the connections that hold them are answered, and new ones wait to be taken in.
            pause.expires_after(outOfFilesPause);
            pause.async_wait([this](ErrorCode failure) {
                if (!failure) Accept();
            });
            return;
        }
        if (!error) {
            // One connection that can't be taken in, as when memory runs out, stops no other from being.
            try {
                Admit(std::move(socket));
            } catch (const std::exception& failure) {
                fmt::print(stderr, "The game server could not take a connection in: {}\n", failure.what());
            }
        }
        Accept();
    });
}

void GameServer::Front::Admit(tcp::socket socket) {
    ErrorCode error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;
    CloseOnExec(socket.native_handle());
    socket.set_option(tcp::no_delay(true), error);
    std::string address = AddressOf(peer);
    // A newcomer that doesn't fit is closed at once; those already in are never pushed out for it.
    const std::size_t reserved = readSize + (tls ? tlsBuffers : 0);
    if (!limits.Open(address)) return;
    if (!budget.Take(reserved)) {
        limits.Close(address);
        return;
    }
    // The session gives back what it holds when it ends, but one that couldn't be made never began to hold it.
    const auto begin = [&]<class Stream>(std::type_identity<Stream>) {
        std::shared_ptr<Session<Stream>> session;
        try {
            session = std::make_shared<Session<Stream>>(*this, std::move(socket), address, reserved);
        } catch (...) {
            limits.Close(address);
            budget.Give(reserved);
            throw;
        }
        if (!Enter(session)) return;
        asio::post(session->Executor(), [session] { session->Begin(); });
    };
    if (tls) {
        begin(std::type_identity<beast::ssl_stream<beast::tcp_stream>>());
    } else {
        begin(std::type_identity<beast::tcp_stream>());
    }
}

bool GameServer::Front::Enter(const std::shared_ptr<Exchange>& exchange) {
    const std::scoped_lock lock(mutex);
    if (isStopped || exchanges.size() >= mostConnections) return false;
    exchanges.emplace(exchange.get(), exchange);
    return true;
}

void GameServer::Front::Leave(Exchange& exchange) {
    const std::scoped_lock lock(mutex);
    if (exchanges.erase(&exchange) != 0 && exchanges.empty()) ended.notify_all();
}

void GameServer::Front::Log(std::string_view address, std::string_view call, int status,
                            Clock::time_point start) const {
    if (!settings.log) return;
    const auto taken = std::chrono::duration<double, std::milli>(Clock::now() - start);
    settings.log(fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {} {} {} {:.0f}", fmt::gmtime(std::time(nullptr)), address, call,
                             status, taken.count()));
}

GameServer::GameServer(const ServerSettings& settings) : front(std::make_unique<Front>(settings)) {
    try {
        front->Start();
    } catch (...) {
        front->Stop();
        throw;
    }
}

GameServer::~GameServer() {
    front->Stop();
}

const std::string& GameServer::BaseUrl() const {
    return front->baseUrl;
}

PlayerStore& GameServer::Store() {
    return front->api.Store();
}
