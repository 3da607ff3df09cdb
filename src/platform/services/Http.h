#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The body and the headers are sent as they stand.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

/// A request on its way, and then its outcome.
struct HttpTransfer {
    /// A longer reply is broken off and counts as a network error.
    static constexpr std::size_t longestReply = 4 << 20;

    bool isDone = false;
    bool isNetworkError = false;
    /// Grows as bytes are sent and received, headers and handshakes included, and stands still while the other side
    /// is silent.
    std::size_t progress = 0;
    int status = 0;
    std::string text;

    bool IsHttpError() const { return status >= 400; }
};

/// The device's HTTP client. It never retries and never holds up a frame. It has no time-out: a caller that stops
/// waiting lets go of the transfer.
class Http {
public:
    virtual ~Http() = default;

    /// The transfer changes only in a frame's `Phase::Transfers`. Letting go of it cancels the request.
    virtual std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) = 0;
};

/// Where the host has the game server: two base URLs that end in "api/".
struct ServerAddresses {
    std::string production;
    std::string test;
};
