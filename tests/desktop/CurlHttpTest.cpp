/*
 * Runs the HTTP client against real sockets on this machine. A RawPort gives full control over the
 * bytes of a reply and shows the bytes of the request, while a GameServer answers properly, with
 * or without TLS. Fetch serves where only the outcome matters. Tests of what happens on the way
 * hold a CurlHttp and call Poll themselves, since the transfer moves on in those calls.
 */
#include <gtest/gtest.h>

#include <future>

#include "drive/SelfSignedCertificate.h"
#include "drive/TempFolder.h"
#include "server/GameServer.h"
#include "support/Fetch.h"
#include "support/RawPort.h"

namespace {

using namespace std::chrono_literals;

// The length is taken from the body, so the client knows where the reply ends without the
// connection closing.
std::string Reply(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::string WithHost(std::string url, std::string_view host) {
    return url.replace(url.find("127.0.0.1"), 9, host);
}

TEST(CurlHttp, SendsOnlyTheHeadersItIsGiven) {
    const RawPort port;
    auto received = port.Answer(Reply(500, "oops"));
    const HttpTransfer transfer = Fetch({.method = HttpRequest::Method::Post, .url = port.url + "rank?view="});
    EXPECT_TRUE(transfer.IsHttpError());
    EXPECT_FALSE(transfer.isNetworkError);
    std::string request = received.get();
    EXPECT_TRUE(request.starts_with("POST /rank?view= HTTP/1.1\r\n")) << request;
    EXPECT_TRUE(request.ends_with("Content-Length: 0\r\n\r\n")) << request;
    // curl adds a form content type to a POST of its own accord unless it is told not to.
    EXPECT_EQ(request.find("Content-Type"), std::string::npos);

    received = port.Answer(Reply(200, "12"));
    EXPECT_EQ(Fetch({.url = port.url, .headers = {{"Content-Type", "application/json"}}}).text, "12");
    request = received.get();
    EXPECT_TRUE(request.starts_with("GET / ")) << request;
    EXPECT_NE(request.find("Content-Type: application/json\r\n"), std::string::npos);
}

TEST(CurlHttp, ARefusedConnectionOrAnOverlongReplyIsANetworkError) {
    // The port object is gone at the end of this statement, so nothing listens at its URL any
    // more.
    const std::string closedUrl = RawPort().url;
    EXPECT_TRUE(Fetch({.url = closedUrl}).isNetworkError);

    const RawPort port;
    // The longest reply still counts as a success, and one byte more doesn't.
    for (const std::size_t size : {HttpTransfer::longestReply, HttpTransfer::longestReply + 1}) {
        const auto received = port.Answer(Reply(200, std::string(size, 'x')));
        EXPECT_EQ(Fetch({.url = port.url}).isNetworkError, size > HttpTransfer::longestReply);
    }
}

TEST(CurlHttp, ASilentServerHoldsNothingUpAndLettingGoHangsUp) {
    const RawPort port;
    auto received = port.Answer("");
    CurlHttp client({.patience = 50ms});
    auto transfer = client.Send({.url = port.url});
    for (int frame = 0; frame < 100; ++frame) client.Poll();
    EXPECT_FALSE(transfer->isDone);

    // Dropping the handle is what cancels the transfer. The poll after it gives the client a turn
    // to close the connection, which the server's side is waiting for.
    transfer.reset();
    client.Poll();
    EXPECT_EQ(received.wait_for(30s), std::future_status::ready);
}

TEST(CurlHttp, ProgressMovesWithEveryByteAndOnlyThen) {
    const RawPort port;
    std::future<int> connection = port.Take();
    CurlHttp client({});
    const auto transfer = client.Send({.method = HttpRequest::Method::Post, .url = port.url, .body = "abc"});
    // Polls until the progress passes that, or the time has gone by.
    const auto progressBeyond = [&](std::size_t known, std::chrono::milliseconds time = 5s) {
        // On a timeout the unchanged value comes back, so callers compare the result with known:
        // greater means that something moved, equal means that nothing did.
        for (const auto until = std::chrono::steady_clock::now() + time;
             transfer->progress <= known && std::chrono::steady_clock::now() < until;) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return transfer->progress;
    };

    EXPECT_GT(progressBeyond(0), 0u) << "the request";
    ASSERT_EQ(connection.wait_for(5s), std::future_status::ready);
    const int server = connection.get();
    // Once the other side has taken the request, nothing moves while it is silent.
    std::this_thread::sleep_for(100ms);
    // Takes in what the last send left uncounted, so that known is a settled value before the
    // silence is measured.
    client.Poll();
    std::size_t known = transfer->progress;
    EXPECT_EQ(progressBeyond(known, 300ms), known) << "a silent server moves nothing";

    // A head comes a line at a time out of curl, and here a line takes several sends.
    for (const std::string bytes : {"HTTP/1.1 2", "00 -\r\nContent-Len", "gth: 2\r\n\r\n", "x", "y"}) {
        // MSG_NOSIGNAL turns a send to a closed connection into an error instead of a signal that
        // would end the test process.
        send(server, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        EXPECT_GT(progressBeyond(known), known) << bytes;
        known = transfer->progress;
    }
    EXPECT_TRUE(transfer->isDone);
    EXPECT_EQ(transfer->text, "xy");
    close(server);
}

TEST(CurlHttp, PlainHttpGoesOnlyToTheLoopback) {
    const GameServer server({.workers = 1});
    const std::string url = server.BaseUrl() + "wzq/Wzqapi/getnow";
    EXPECT_EQ(Fetch({.url = WithHost(url, "localhost")}).status, 200);
    // This address would reach the same server, but isn't known to stay on the machine.
    EXPECT_TRUE(Fetch({.url = WithHost(url, "0.0.0.0")}).isNetworkError);
    // The host is allowed here, so it is the scheme that gets the request refused.
    EXPECT_TRUE(Fetch({.url = "file://localhost/dev/null"}).isNetworkError);
}

TEST(CurlHttp, HttpsChecksTheCertificateAndTheHostName) {
    const TempFolder folder;
    const std::filesystem::path certificate = folder.Path() / "localhost.pem";
    WriteSelfSignedCertificate(certificate, CertificateKey::EC);
    const GameServer server({.certificate = certificate, .key = certificate, .workers = 1});
    const std::string url = server.BaseUrl() + "wzq/Wzqapi/getnow";

    EXPECT_EQ(Fetch({.url = WithHost(url, "localhost")}, certificate).status, 200);
    EXPECT_TRUE(Fetch({.url = WithHost(url, "localhost")}).isNetworkError) << "nobody vouches for it";
    EXPECT_TRUE(Fetch({.url = url}, certificate).isNetworkError) << "it is for another name";
}

}  // namespace
