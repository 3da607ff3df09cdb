#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <future>
#include <nlohmann/json.hpp>

#include "drive/TempFolder.h"
#include "server/GameServer.h"
#include "support/Fetch.h"
#include "support/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;

/// A connection to the server from an address of its own on the loopback, which the test's calls don't share.
class RawClient {
public:
    RawClient(const GameServer& server, const char* from = "127.0.0.2") : RawClient(server.BaseUrl(), from) {}
    /// A narrow one takes small segments into a small buffer, as over a slow link, and so the server can queue only a
    /// little of what it sends, where on the loopback it would queue megabytes.
    RawClient(const std::string& url, const char* from, bool isNarrow = false)
        : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (isNarrow) {
            const int buffer = 1024, segment = 536;
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
            setsockopt(socket, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        }
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        address.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        isConnected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { close(socket); }

    void Send(std::string_view text) const { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }
    /// Whether the server has hung up within that time; what it said before is read.
    bool IsHungUpWithin(std::chrono::milliseconds patience) {
        for (const auto end = Clock::now() + patience; Clock::now() < end;) {
            pollfd polled{socket, POLLIN, 0};
            if (poll(&polled, 1, 10) != 1) continue;
            std::array<char, 4096> buffer;
            const ssize_t count = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (count <= 0) return true;
            received.append(buffer.data(), count);
        }
        return false;
    }

    const int socket;
    bool isConnected = false;
    std::string received;
};

std::chrono::milliseconds TimeOfAWellBehavedCall(const GameServer& server) {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(Fetch({.url = server.BaseUrl() + "wzq/Wzqapi/getnow?p=pc"}).status, 200);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST(AbusiveClients, SlowAndIdleConnectionsHoldUpNoOtherCall) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db",
                             .workers = 4,
                             .patience = 1500ms,
                             .connectionsPerAddress = 0,
                             .connectionsPerNetwork = 0});
    std::list<RawClient> slow, idle;
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(slow.emplace_back(server).isConnected);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(idle.emplace_back(server).isConnected);
    // Each sends a byte of its head every 50 ms, which no time-out for a single read would ever stop.
    std::atomic<bool> isTrickling = true;
    std::jthread trickle([&] {
        while (isTrickling) {
            for (const RawClient& client : slow) client.Send("G");
            std::this_thread::sleep_for(50ms);
        }
    });
    std::this_thread::sleep_for(100ms);
    for (int call = 0; call < 5; ++call) EXPECT_LT(TimeOfAWellBehavedCall(server), 500ms);

    // The whole request has a deadline, and so does a connection that sends nothing.
    std::this_thread::sleep_for(1s);
    for (RawClient& client : slow) EXPECT_TRUE(client.IsHungUpWithin(1s));
    for (RawClient& client : idle) EXPECT_TRUE(client.IsHungUpWithin(100ms));
    isTrickling = false;
}

TEST(AbusiveClients, OneAddressHoldsOnlySoManyConnections) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db", .connectionsPerAddress = 3});
    std::list<RawClient> held;
    for (int i = 0; i < 3; ++i) held.emplace_back(server);
    RawClient refused(server);
    EXPECT_TRUE(refused.IsHungUpWithin(1s));
    for (RawClient& client : held) EXPECT_FALSE(client.IsHungUpWithin(10ms));
    RawClient other(server, "127.0.0.3");
    other.Send("GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_TRUE(other.IsHungUpWithin(1s));
    EXPECT_THAT(other.received, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(TimeOfAWellBehavedCall(server), 500ms);

    held.pop_front();
    std::this_thread::sleep_for(50ms);
    RawClient again(server);
    again.Send("GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_TRUE(again.IsHungUpWithin(1s));
    EXPECT_THAT(again.received, testing::StartsWith("HTTP/1.1 200"));
}

TEST(AbusiveClients, AnOverlongHeadIsRefusedEarly) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db"});
    RawClient client(server);
    client.Send("POST /api/wzq/Wzqapi/getref HTTP/1.1\r\nX-Padding: " + std::string(9000, 'a'));
    EXPECT_TRUE(client.IsHungUpWithin(1s));
    EXPECT_THAT(client.received, testing::StartsWith("HTTP/1.1 431"));
}

/// The server's whole answer to those pieces, each sent on its own after a pause.
std::string AnswerTo(const GameServer& server, const std::vector<std::string>& pieces) {
    RawClient client(server);
    for (const std::string& piece : pieces) {
        client.Send(piece);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(client.IsHungUpWithin(2s));
    return client.received;
}

std::string StatusOf(std::string_view answer) {
    return std::string(answer.substr(0, answer.find("\r\n")));
}

std::string BodyOf(std::string_view answer) {
    return std::string(answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4)));
}

TEST(AbusiveClients, ABodyIsFramedByOneContentLengthThatIsAPlainNumber) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db", .patience = 1s});
    // The rank reads its body, so it answers 1 only to a body read whole; the test call reads none, so it answers
    // 400 only when the framing itself is refused.
    const auto post = [](std::string_view call, std::string_view headers, std::string_view body) {
        return fmt::format("POST /api/wzq/Wzqapi/{} HTTP/1.1\r\nHost: a\r\n{}\r\n{}", call, headers, body);
    };
    const std::string view = R"({"view":1})";
    const auto rank = [&](std::string_view headers, std::string_view body) {
        return post("getplayerrank?view=", headers, body);
    };
    for (const std::string& request : {
             rank("Content-Length: 10\r\n", view),
             rank("Content-Length: \t 10  \r\n", view),
             rank("Content-Length: 010\r\n", view),
             rank("Content-Length: 10\r\ncontent-length: 10\r\n", view),
             // What follows the body is not read as a request of its own.
             rank("Content-Length: 10\r\n", view + view),
             rank("Content-Length: 10\r\n", view) + rank("Content-Length: 10\r\n", view),
         }) {
        const std::string answer = AnswerTo(server, {request});
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 200 OK") << request;
        EXPECT_EQ(BodyOf(answer), "1") << request;
    }
    for (const std::string_view length : {"+10", "-10", "0x0a", "10, 10", "1 0", "", "18446744073709551626"}) {
        const std::string answer =
            AnswerTo(server, {post("getref", fmt::format("Content-Length: {}\r\n", length), view)});
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 400 Bad Request") << length;
    }
    // Two lengths that differ leave the end of the body unknown, whichever of them is read.
    for (const std::string_view lengths :
         {"Content-Length: 10\r\nContent-Length: 5\r\n", "Content-Length: 5\r\ncontent-length: 10\r\n"}) {
        EXPECT_EQ(StatusOf(AnswerTo(server, {post("getref", lengths, view)})), "HTTP/1.1 400 Bad Request") << lengths;
    }
}

TEST(AbusiveClients, WhatCantBeTheHeadOfARequestIsRefusedAtOnce) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db", .patience = 5s});
    using namespace std::string_literals;
    for (const std::string& start : {
             // The beginning of a TLS handshake.
             "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03"s,
             "GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\nHost: a\n"s,
             "GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\r\n"s,
             "GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\nHost: a\0b\r\n"s,
         }) {
        EXPECT_EQ(StatusOf(AnswerTo(server, {start})), "HTTP/1.1 400 Bad Request") << start;
    }
}

TEST(AbusiveClients, WhatCouldBeReadLooselyIsRefused) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db", .patience = 1s});
    const std::string getnow = "GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\n";
    for (const std::string& request : std::vector<std::string>{
             "POST /api/wzq/Wzqapi/getref HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: "
             "chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
             getnow + "Host: a\r\nX-Folded: a\r\n b\r\n\r\n",
             getnow + "Host: a\r\nX-Folded: a\r\n\tb\r\n\r\n",
             getnow + "Host : a\r\n\r\n",
             "GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.2\r\nHost: a\r\n\r\n",
             "GET /api/wzq/Wzqapi/getnow?p=pc HTTP/2.0\r\nHost: a\r\n\r\n",
             "GET api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\nHost: a\r\n\r\n",
         }) {
        EXPECT_EQ(StatusOf(AnswerTo(server, {request})), "HTTP/1.1 400 Bad Request") << request;
    }
}

TEST(AbusiveClients, ARequestIsReadWhereverItIsSplit) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db", .patience = 1s});
    const std::string request =
        "POST /api/wzq/Wzqapi/getplayerrank?view= HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\n{\"view\":1}";
    for (std::size_t split = 1; split < request.size(); ++split) {
        const std::string answer = AnswerTo(server, {request.substr(0, split), request.substr(split)});
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 200 OK") << "split after " << split;
        EXPECT_EQ(BodyOf(answer), "1") << "split after " << split;
    }
    std::vector<std::string> bytes;
    for (const char c : request) bytes.emplace_back(1, c);
    EXPECT_EQ(BodyOf(AnswerTo(server, bytes)), "1");
}

TEST(AbusiveClients, OneAddressRegistersLikesAndWalksOnlySoOften) {
    const TempFolder folder;
    GameServer server({.database = folder.Path() / "server.db", .registrations = 2, .likes = 1, .walks = 1});
    const auto post = [&](const char* call, const nlohmann::json& body) {
        return Fetch(
            {.method = HttpRequest::Method::Post, .url = server.BaseUrl() + "wzq/Wzqapi/" + call, .body = body.dump()});
    };
    const auto profile = [](int player) {
        return nlohmann::json{{"id", -1},        {"guid", fmt::format("{:064}", player)},
                              {"view", 0},       {"streamerName", ""},
                              {"streamerID", 1}, {"message", ""},
                              {"userdata", ""},  {"playTime", ""},
                              {"appVer", ""}};
    };
    EXPECT_EQ(post("reg", profile(1)).text, "1");
    EXPECT_EQ(post("reg", profile(2)).text, "2");
    const HttpTransfer third = post("reg", profile(3));
    EXPECT_EQ(third.status, 429);
    EXPECT_EQ(third.text, "error");
    EXPECT_EQ(server.Store().MostViewed().size(), 2u);

    const nlohmann::json like = {{"targetid", 1}, {"userid", 2}, {"like", 1}};
    EXPECT_EQ(post("setlike", like).text, "1");
    EXPECT_EQ(post("setlike", like).status, 429);
    const nlohmann::json walk = {{"userdataid", 1}, {"targetid", 2}, {"streamerid", 0}, {"log", "a"}};
    EXPECT_EQ(post("regmove", walk).text, "1");
    EXPECT_EQ(post("regmove", walk).status, 429);
    EXPECT_EQ(post("getlike", like).text, "1");
}

TEST(AbusiveClients, ClientsThatDontTakeTheirAnswersHoldNoWorker) {
    const TempFolder folder;
    auto server = std::make_unique<GameServer>(
        ServerSettings{.database = folder.Path() / "server.db", .workers = 1, .patience = 1s});
    const std::string url = server->BaseUrl();
    const std::string snapshot(128 << 10, 'S');
    const nlohmann::json profile = {
        {"id", -1},      {"guid", std::string(64, 'a')}, {"view", 0},      {"streamerName", ""}, {"streamerID", 1},
        {"message", ""}, {"userdata", snapshot},         {"playTime", ""}, {"appVer", ""}};
    ASSERT_EQ(Fetch({.method = HttpRequest::Method::Post, .url = url + "wzq/Wzqapi/reg", .body = profile.dump()}).text,
              "1");
    // Far more than their buffers hold, and they don't read.
    std::list<RawClient> greedy;
    const auto ask = [&] {
        greedy.emplace_back(url, "127.0.0.2", true)
            .Send("GET /api/wzq/Wzqapi/getuser?targetid=1 HTTP/1.1\r\nHost: a\r\n\r\n");
    };
    for (int i = 0; i < 3; ++i) ask();
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(TimeOfAWellBehavedCall(*server), 500ms);

    // One that reads late, but in time, gets its whole answer; those that never do are hung up on.
    EXPECT_TRUE(greedy.front().IsHungUpWithin(1s));
    EXPECT_EQ(StatusOf(greedy.front().received), "HTTP/1.1 200 OK");
    EXPECT_TRUE(BodyOf(greedy.front().received) == snapshot) << greedy.front().received.size() << " bytes";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(greedy.back().IsHungUpWithin(100ms));
    EXPECT_LT(greedy.back().received.size(), snapshot.size());

    // The server stops once the answers still being sent are taken, or their clients' time is up.
    ask();
    std::this_thread::sleep_for(100ms);
    const Clock::time_point start = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - start, 2s);
}

TEST(AbusiveClients, RefusedClientsThatGoOnSendingHoldUpNoOtherCall) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db"});
    std::atomic<bool> isSending = true;
    std::vector<std::jthread> senders;
    for (int i = 0; i < 16; ++i) {
        senders.emplace_back([&, i] {
            const std::string from = fmt::format("127.0.1.{}", i + 1);
            const std::string chunk(64 << 10, 'b');
            while (isSending) {
                // Refused for its head, and then each sends as fast as it can until it is hung up on.
                RawClient client(server, from.c_str());
                client.Send("POST /api/wzq/Wzqapi/getref HTTP/1.1\r\nX: " + std::string(9000, 'a'));
                while (isSending && send(client.socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
                }
            }
        });
    }
    std::this_thread::sleep_for(200ms);
    std::chrono::milliseconds taken{};
    for (int call = 0; call < 10; ++call) taken += TimeOfAWellBehavedCall(server);
    EXPECT_LT(taken, 400ms) << "for ten calls";
    isSending = false;
}

TEST(AbusiveClients, AFloodOfConnectionsKeepsNoCallWaitingNorTheServerFromStopping) {
    const TempFolder folder;
    auto server = std::make_unique<GameServer>(ServerSettings{.database = folder.Path() / "server.db",
                                                              .workers = 2,
                                                              .connectionsPerAddress = 0,
                                                              .connectionsPerNetwork = 0,
                                                              .registrations = 0});
    const std::string url = server->BaseUrl();
    std::atomic<bool> isStopping = false;
    std::vector<std::jthread> clients;
    for (int i = 0; i < 12; ++i) {
        clients.emplace_back([&, i] {
            const std::string request =
                fmt::format("GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\nHost: a\r\n{}", i % 3 == 0 ? "" : "\r\n");
            // More than one thread takes in, they hold some, close others and go on arriving, for three seconds at
            // most.
            std::list<RawClient> held;
            for (const auto end = Clock::now() + 3s; !isStopping && Clock::now() < end;) {
                held.emplace_back(url, i % 2 ? "127.0.0.2" : "127.0.0.3").Send(request);
                if (held.size() > 300) held.pop_front();
            }
        });
    }
    std::this_thread::sleep_for(200ms);
    // Each is answered, though it may have to knock again, after a second, when it finds the queue of new connections
    // full.
    for (int call = 0; call < 10; ++call) EXPECT_LT(TimeOfAWellBehavedCall(*server), 2s);
    const Clock::time_point start = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - start, 500ms);
    isStopping = true;
}

TEST(AbusiveClients, OutOfFilesEveryRequestTakenInIsAnswered) {
    const TempFolder folder;
    // A process of its own, so that only the server runs out of files: it holds far more connections than it then has
    // files for, and the test holds all of them.
    const ServerProcess server({"--db", folder.Path() / "server.db", "--connections", "0", "--network", "0", "--quiet"},
                               "glowreach-server-out-of-files");
    ASSERT_NE(server.BaseUrl(), "");
    server.LimitFiles(64);
    // All of them in flight at once: each has sent the start of its head before any sends the rest.
    std::list<RawClient> clients;
    for (int i = 0; i < 150; ++i) {
        clients.emplace_back(server.BaseUrl(), "127.0.0.2").Send("GET /api/wzq/Wzqapi/getnow");
    }
    for (const RawClient& client : clients) client.Send("?p=pc HTTP/1.1\r\nHost: a\r\n\r\n");
    int answered = 0;
    for (RawClient& client : clients) {
        client.IsHungUpWithin(5s);
        answered += client.received.starts_with("HTTP/1.1 200");
    }
    EXPECT_EQ(answered, 150);
}

const std::string rankHead =
    "POST /api/wzq/Wzqapi/getplayerrank?view= HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\n{\"view\"";

TEST(AbusiveClients, AFullServerTurnsNewcomersAwayAndDropsNoRequestInFlight) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db",
                             .connectionsPerAddress = 0,
                             .connectionsPerNetwork = 0,
                             .mostConnections = 8});
    RawClient honest(server);
    honest.Send(rankHead);
    std::this_thread::sleep_for(50ms);
    std::list<RawClient> flood;
    for (int i = 0; i < 20; ++i) flood.emplace_back(server, "127.0.0.3").Send("GE");
    std::this_thread::sleep_for(100ms);
    honest.Send(":1}");
    EXPECT_TRUE(honest.IsHungUpWithin(1s));
    EXPECT_EQ(BodyOf(honest.received), "1");
    // Those that came when it was full were closed, without a word.
    int turnedAway = 0;
    for (RawClient& client : flood) turnedAway += client.IsHungUpWithin(10ms) && client.received.empty();
    EXPECT_GE(turnedAway, 13);
}

TEST(AbusiveClients, TheAddressesOfOneNetworkHoldOnlySoManyConnectionsTogether) {
    const TempFolder folder;
    const GameServer server(
        {.database = folder.Path() / "server.db", .connectionsPerAddress = 2, .connectionsPerNetwork = 3});
    std::list<RawClient> held;
    for (const char* from : {"127.0.7.1", "127.0.7.1", "127.0.7.2"}) held.emplace_back(server, from);
    std::this_thread::sleep_for(50ms);
    RawClient refused(server, "127.0.7.3");
    EXPECT_TRUE(refused.IsHungUpWithin(1s));
    EXPECT_EQ(refused.received, "");
    for (RawClient& client : held) EXPECT_FALSE(client.IsHungUpWithin(10ms));
    RawClient elsewhere(server, "127.0.8.1");
    elsewhere.Send("GET /api/wzq/Wzqapi/getnow?p=pc HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_TRUE(elsewhere.IsHungUpWithin(1s));
    EXPECT_THAT(elsewhere.received, testing::StartsWith("HTTP/1.1 200"));
}

TEST(AbusiveClients, WhatTheServerHoldsOfBodiesStaysWithinItsBudgetAndComesBack) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db",
                             .connectionsPerAddress = 0,
                             .connectionsPerNetwork = 0,
                             .bufferedBytes = 600 << 10});
    const std::string head = "POST /api/wzq/Wzqapi/getref HTTP/1.1\r\nHost: a\r\nContent-Length: 200000\r\n\r\n";
    const std::string body(200'000, 'b');
    // Each holds the space of its whole body from its head on.
    std::list<RawClient> holders;
    for (int i = 0; i < 4; ++i) {
        holders.emplace_back(server).Send(head + body.substr(0, 1000));
        std::this_thread::sleep_for(20ms);
    }
    std::vector<std::string> statuses;
    for (RawClient& client : holders) {
        client.IsHungUpWithin(100ms);
        statuses.push_back(StatusOf(client.received));
    }
    EXPECT_THAT(statuses, ElementsAre("", "", "HTTP/1.1 503 Service Unavailable", "HTTP/1.1 503 Service Unavailable"));
    EXPECT_LT(TimeOfAWellBehavedCall(server), 500ms);

    // Once they go, the next one has all the room it needs.
    holders.clear();
    std::this_thread::sleep_for(100ms);
    RawClient later(server);
    later.Send(head + body);
    EXPECT_TRUE(later.IsHungUpWithin(2s));
    EXPECT_EQ(StatusOf(later.received), "HTTP/1.1 200 OK");
}

TEST(AbusiveClients, AnUploadThatKeepsMovingOnASlowLinkGetsThroughAndOneThatStallsIsCut) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db", .patience = 1s});
    const nlohmann::json profile = {{"id", -1},
                                    {"guid", std::string(64, 'a')},
                                    {"view", 0},
                                    {"streamerName", ""},
                                    {"streamerID", 1},
                                    {"message", ""},
                                    {"userdata", std::string(40 << 10, 'S')},
                                    {"playTime", ""},
                                    {"appVer", ""}};
    const std::string body = profile.dump();
    const std::string request =
        fmt::format("POST /api/wzq/Wzqapi/reg HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    // About 20 KB a second, for twice the patience.
    RawClient slow(server);
    RawClient stalled(server, "127.0.0.3");
    stalled.Send(request.substr(0, 1000));
    for (std::size_t sent = 0; sent < request.size(); sent += 1024) {
        slow.Send(request.substr(sent, 1024));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(slow.IsHungUpWithin(1s));
    EXPECT_EQ(StatusOf(slow.received), "HTTP/1.1 200 OK");
    EXPECT_EQ(BodyOf(slow.received), "1");
    EXPECT_TRUE(stalled.IsHungUpWithin(10ms));
    EXPECT_EQ(stalled.received, "");
}

TEST(AbusiveClients, OneAddressUpdatesOnlySoOften) {
    const TempFolder folder;
    const GameServer server({.database = folder.Path() / "server.db", .registrations = 0, .updates = 2});
    const nlohmann::json profile = {{"id", 1},         {"guid", std::string(64, 'a')},
                                    {"view", 0},       {"streamerName", ""},
                                    {"streamerID", 1}, {"message", ""},
                                    {"userdata", ""},  {"playTime", ""},
                                    {"appVer", ""}};
    const auto post = [&](const char* call) {
        return Fetch({.method = HttpRequest::Method::Post,
                      .url = server.BaseUrl() + "wzq/Wzqapi/" + call,
                      .body = profile.dump()});
    };
    EXPECT_EQ(post("reg").text, "1");
    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i) statuses.push_back(post("updateuser").status);
    EXPECT_THAT(statuses, ElementsAre(200, 200, 429));
    EXPECT_EQ(post("reg").status, 200) << "registrations are counted apart";
}

TEST(AddressLimits, EachAddressHasQuotasThatRefillInTenMinutes) {
    AddressLimits limits({.connections = 2, .registrations = 2, .likes = 0, .walks = 1});
    const Clock::time_point start;
    const auto spend = [&](const char* address, Quota quota, Clock::duration later, int times) {
        std::vector<bool> spent;
        for (int i = 0; i < times; ++i) spent.push_back(limits.Spend(address, quota, start + later));
        return spent;
    };
    EXPECT_THAT(spend("a", Quota::registrations, 0min, 3), ElementsAre(true, true, false));
    EXPECT_THAT(spend("b", Quota::registrations, 0min, 1), ElementsAre(true));
    EXPECT_THAT(spend("a", Quota::walks, 0min, 2), ElementsAre(true, false));
    EXPECT_THAT(spend("a", Quota::likes, 0min, 100), testing::Each(true));
    EXPECT_THAT(spend("a", Quota::registrations, 5min, 2), ElementsAre(true, false));
    EXPECT_THAT(spend("a", Quota::registrations, 2h, 3), ElementsAre(true, true, false));

    EXPECT_THAT((std::vector{limits.Open("a"), limits.Open("a"), limits.Open("a"), limits.Open("b")}),
                ElementsAre(true, true, false, true));
    limits.Close("a");
    EXPECT_TRUE(limits.Open("a"));
}

TEST(AddressLimits, TheAddressesOfANetworkShareItsCount) {
    AddressLimits limits({.networkConnections = 2});
    const std::vector<bool> opened = {
        limits.Open("10.1.2.3"),        limits.Open("10.1.2.200"),      limits.Open("10.1.2.4"),
        limits.Open("10.1.3.4"),        limits.Open("2001:db8:0:1::1"), limits.Open("2001:db8:0:1:ffff::2"),
        limits.Open("2001:db8:0:1::3"), limits.Open("2001:db8:0:2::1"),
    };
    EXPECT_THAT(opened, ElementsAre(true, true, false, true, true, true, false, true));
    limits.Close("10.1.2.3");
    EXPECT_TRUE(limits.Open("10.1.2.5"));
    EXPECT_FALSE(limits.Open("10.1.2.6"));
}

TEST(AddressLimits, AFloodOfAddressesIsForgottenOldestFirstAndKeepsThoseThatHoldConnections) {
    AddressLimits limits({.connections = 1, .registrations = 0, .likes = 1, .walks = 0});
    // Connections are counted on the steady clock, and so is the flood.
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(limits.Open("held"));
    ASSERT_TRUE(limits.Spend("held", Quota::likes, start));
    const auto address = [](int i) { return fmt::format("10.{}.{}.{}", i >> 16, (i >> 8) & 255, i & 255); };
    // Each spends its one like, and so none of them is idle for ten minutes.
    for (int i = 0; i < 20'000; ++i) limits.Spend(address(i), Quota::likes, start + std::chrono::milliseconds(i));
    EXPECT_LE(limits.Remembered(), AddressLimits::mostRemembered);
    EXPECT_FALSE(limits.Spend(address(17'000), Quota::likes, start + 20s)) << "those that spent lately are kept";
    EXPECT_TRUE(limits.Spend(address(1'000), Quota::likes, start + 20s)) << "those that spent long ago are not";

    EXPECT_FALSE(limits.Open("held"));
    limits.Close("held");
    EXPECT_TRUE(limits.Open("held"));
    EXPECT_FALSE(limits.Open("held"));
}

}  // namespace
