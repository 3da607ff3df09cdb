#include "desktop/net/CurlHttp.h"

#include <curl/curl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "desktop/HostError.h"
#include "server/Loopback.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, Release<curl_url_cleanup>> parsed(curl_url());
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const std::unique_ptr<char, Release<curl_free>> owned(host);
    return host ? host : "";
}

using HeaderLines = std::unique_ptr<curl_slist, Release<curl_slist_free_all>>;

HeaderLines LinesOf(const HttpRequest& request) {
    HeaderLines lines;
    const auto add = [&lines](const std::string& line) {
        // Only the first line changes the head of the list.
        curl_slist* head = curl_slist_append(lines.get(), line.c_str());
        if (!lines) lines.reset(head);
    };
    // A line without a value takes away a header that curl would add by itself.
    add("Expect:");
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        add(name + ": " + value);
        hasContentType |= name == "Content-Type";
    }
    if (!hasContentType) add("Content-Type:");
    return lines;
}

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* data) {
    std::string& reply = *static_cast<std::string*>(data);
    if (reply.size() + count > HttpTransfer::longestReply) return CURL_WRITEFUNC_ERROR;
    reply.append(bytes, count);
    return count;
}

/// The bytes that the other side has taken from the socket and given to it, as the system counts them.
std::size_t BytesMoved(curl_socket_t socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
    return static_cast<std::size_t>(info.tcpi_bytes_acked + info.tcpi_bytes_received);
}

/// The connections of one transfer.
struct Sockets {
    std::vector<curl_socket_t> open;
    /// By those that have closed.
    std::size_t bytesMoved = 0;

    std::size_t BytesMoved() const {
        std::size_t moved = bytesMoved;
        for (const curl_socket_t socket : open) moved += ::BytesMoved(socket);
        return moved;
    }
};

curl_socket_t OpenSocket(void* data, curlsocktype, curl_sockaddr* address) {
    Sockets& sockets = *static_cast<Sockets*>(data);
    const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (opened != CURL_SOCKET_BAD) sockets.open.push_back(opened);
    return opened;
}

int CloseSocket(void* data, curl_socket_t socket) {
    Sockets& sockets = *static_cast<Sockets*>(data);
    sockets.bytesMoved += BytesMoved(socket);
    std::erase(sockets.open, socket);
    return close(socket);
}

}  // namespace

/// One transfer, for as long as curl works on it.
class CurlHttp::Job {
public:
    const std::weak_ptr<HttpTransfer> transfer;
    const SteadyClock::time_point patientUntil;

    Job(const CurlHttp& client, const HttpRequest& request, std::weak_ptr<HttpTransfer> transfer)
        : transfer(std::move(transfer)),
          patientUntil(SteadyClock::now() + client.settings.patience),
          multi(client.multi.get()),
          headers(LinesOf(request)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        if (request.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // curl reads each option as its own type and calls back through it: a callback of any other type doesn't
        // compile here, and its data goes as the void pointer that it comes back as.
        Set(CURLOPT_WRITEFUNCTION, curl_write_callback{Receive});
        Set(CURLOPT_WRITEDATA, static_cast<void*>(&reply));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // curl sends a request again when a connection that it has kept turns out to be dead.
        Set(CURLOPT_FORBID_REUSE, 1L);
        // The progress counts on the sockets. As no connection is kept, each closes while its job is still here.
        Set(CURLOPT_OPENSOCKETFUNCTION, curl_opensocket_callback{OpenSocket});
        Set(CURLOPT_OPENSOCKETDATA, static_cast<void*>(&sockets));
        Set(CURLOPT_CLOSESOCKETFUNCTION, curl_closesocket_callback{CloseSocket});
        Set(CURLOPT_CLOSESOCKETDATA, static_cast<void*>(&sockets));
        Secure(IsLoopback(HostOf(request.url)), client.settings.authorities);
        curl_multi_add_handle(multi, easy.get());
    }
    ~Job() { curl_multi_remove_handle(multi, easy.get()); }

    bool Owns(const CURL* handle) const { return easy.get() == handle; }

    void Finish(CURLcode outcome) {
        const std::shared_ptr<HttpTransfer> result = transfer.lock();
        if (!result) return;
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        *result = {.isDone = true,
                   .isNetworkError = outcome != CURLE_OK,
                   .progress = Progress(),
                   .status = static_cast<int>(status),
                   .text = outcome == CURLE_OK ? std::move(reply) : std::string()};
    }

    void Report() const {
        if (const std::shared_ptr<HttpTransfer> result = transfer.lock()) result->progress = Progress();
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    /// curl tells of a head only a whole line at a time and of a handshake not at all, so the sockets' own counts are
    /// added to what it tells.
    std::size_t Progress() const {
        curl_off_t sent = 0;
        curl_off_t received = 0;
        long headers = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy.get(), CURLINFO_HEADER_SIZE, &headers);
        return sockets.BytesMoved() + static_cast<std::size_t>(sent + received + headers);
    }

    void Secure(bool isLoopback, const std::string& authorities) {
        Set(CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
        // A proxy from the environment would carry plain HTTP off the machine.
        if (isLoopback) Set(CURLOPT_PROXY, "");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
    }

    CURLM* multi;
    std::string reply;
    HeaderLines headers;
    /// They outlive the easy handle, which may close one as it goes.
    Sockets sockets;
    std::unique_ptr<CURL, Release<curl_easy_cleanup>> easy{curl_easy_init()};
};

void CurlHttp::Cleanup::operator()(void* multi) const {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

CurlHttp::CurlHttp(Settings settings) : settings(std::move(settings)) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi.reset(curl_multi_init());
    if (!multi) throw HostError("libcurl could not start");
}

CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpTransfer> CurlHttp::Send(const HttpRequest& request) {
    auto transfer = std::make_shared<HttpTransfer>();
    jobs.emplace_back(*this, request, transfer);
    return transfer;
}

void CurlHttp::Poll() {
    jobs.remove_if([](const Job& job) { return job.transfer.expired(); });
    while (!jobs.empty()) {
        Step();
        if (jobs.empty()) return;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(jobs.back().patientUntil - SteadyClock::now());
        if (left.count() <= 0) return;
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

void CurlHttp::Step() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        const auto job =
            std::ranges::find_if(jobs, [message](const Job& job) { return job.Owns(message->easy_handle); });
        job->Finish(message->data.result);
        jobs.erase(job);
    }
    for (const Job& job : jobs) job.Report();
}
