#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <fmt/format.h>

/// A loopback port that takes connections, and says only what a test tells it to. Until then, or when it is told
/// nothing, a connection stays open and silent.
class RawPort {
public:
    RawPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 16);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    RawPort(const RawPort&) = delete;
    RawPort& operator=(const RawPort&) = delete;
    ~RawPort() { close(listener); }

    /// Answers one connection, and gives what it received once the other side has closed it.
    std::future<std::string> Answer(std::string reply) const {
        return std::async(std::launch::async, [this, reply] {
            const int connection = accept(listener, nullptr, nullptr);
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            std::string received;
            for (char c = 0; read(connection, &c, 1) == 1;) received += c;
            close(connection);
            return received;
        });
    }

    /// Takes one connection and begins a long reply, of which it sends a byte every millisecond of real time until the
    /// other side hangs up.
    std::future<void> Drip() const {
        return std::async(std::launch::async, [this] {
            const int connection = accept(listener, nullptr, nullptr);
            const std::string_view head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
            bool isOpen = send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
            while (isOpen) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                isOpen = send(connection, "0", 1, MSG_NOSIGNAL) == 1;
            }
            close(connection);
        });
    }

    /// Wakes whatever still waits for a connection, which then gets none.
    void Stop() const { shutdown(listener, SHUT_RDWR); }

    /// The next connection, for the test to close.
    std::future<int> Take() const {
        return std::async(std::launch::async, [this] { return accept(listener, nullptr, nullptr); });
    }

    std::string url;

private:
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
};
