#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/RequestBody.h"

namespace {

constexpr std::size_t longestBody = 256 << 10;
constexpr int silentClientSeconds = 3;

std::unique_ptr<httplib::Server> MakeListener(const ServerSettings& settings) {
    if (settings.certificate.empty() && settings.key.empty()) return std::make_unique<httplib::Server>();
    auto listener = std::make_unique<httplib::SSLServer>(settings.certificate.c_str(), settings.key.c_str());
    if (!listener->is_valid()) throw std::runtime_error("The certificate or its key can't be used");
    return listener;
}

void Reply(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text, "text/plain; charset=utf-8");
}

/// The library's own limit holds neither for a chunked body nor for what a compressed one unpacks to.
bool HasBoundedBody(const httplib::Request& request) {
    return !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
           request.get_header_value<std::uint64_t>("Content-Length") <= longestBody;
}

void Serve(GameApi& api, const GameApi::Call& call, const httplib::Request& request, httplib::Response& response) {
    try {
        Reply(response, 200, api.Answer(call, {request.body, request.get_param_value("targetid")}));
    } catch (const MalformedRequest& fault) {
        Reply(response, 400, fault.what());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The game server could not answer {}: {}\n", call.name, failure.what());
        Reply(response, 500, "error");
    }
}

std::string PathOf(const GameApi::Call& call) {
    return fmt::format("/api/wzq/Wzqapi/{}", call.name);
}

}  // namespace

GameServer::GameServer(const ServerSettings& settings) : api(settings), http(MakeListener(settings)) {
    http->new_task_queue = [workers = settings.workers] { return new httplib::ThreadPool(workers); };
    // A connection that is kept alive would hold on to a worker, and a game asks only now and then.
    http->set_keep_alive_max_count(1);
    http->set_keep_alive_timeout(silentClientSeconds);
    http->set_read_timeout(silentClientSeconds);
    http->set_tcp_nodelay(true);
    Route();

    const int port = Bind(settings);
    const bool isIpv6 = settings.host.find(':') != std::string::npos;
    baseUrl = fmt::format("{}://{}:{}/api/", settings.certificate.empty() ? "http" : "https",
                          isIpv6 ? "[" + settings.host + "]" : settings.host, port);
    listening = std::async(std::launch::async, [this] { return http->listen_after_bind(); });
}

GameServer::~GameServer() {
    // Stopping has no effect until the listening thread has got going.
    while (!http->is_running() && listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    http->stop();
    listening.wait();
}

void GameServer::Route() {
    // This sees each request before its body is read, and passes on only those whose body a call is waiting for.
    http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const auto calls = GameApi::Calls();
        const auto call = std::ranges::find(calls, request.path, PathOf);
        if (call == calls.end()) {
            Reply(response, 404, "error");
        } else if (request.method != call->method) {
            Reply(response, 400, fmt::format("the method must be {}", call->method));
        } else if (!HasBoundedBody(request)) {
            Reply(response, 400, "the body must be shorter, and sent as it is");
        } else if (request.method == "POST" && request.has_header("Content-Length")) {
            return httplib::Server::HandlerResponse::Unhandled;
        } else {
            Serve(api, *call, request, response);
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    for (const GameApi::Call& call : GameApi::Calls()) {
        http->Post(PathOf(call), [this, &call](const httplib::Request& request, httplib::Response& response) {
            Serve(api, call, request, response);
        });
    }
}

int GameServer::Bind(const ServerSettings& settings) {
    // The library's own option would let two servers share a port, each with a part of the players.
    socket_t listener = INVALID_SOCKET;
    http->set_socket_options([&listener](socket_t socket) {
        listener = socket;
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    int port = settings.port;
    if (port == 0) {
        port = http->bind_to_any_port(settings.host);
    } else if (!http->bind_to_port(settings.host, port)) {
        port = -1;
    }
    http->set_socket_options(nullptr);
    if (port < 0) throw std::runtime_error(fmt::format("Can't listen on {} port {}", settings.host, settings.port));

    // The library queues five connections, and one that finds the queue full loses a second.
    listen(listener, SOMAXCONN);
    return port;
}
