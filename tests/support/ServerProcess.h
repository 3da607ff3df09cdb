#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// `glowreach-server` as a program of its own, on a free loopback port.
class ServerProcess {
public:
    /// Returns once it listens, or has ended.
    explicit ServerProcess(std::vector<std::string> options);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Empty if it refused to start.
    const std::string& BaseUrl() const { return baseUrl; }
    /// Sends the signal and answers with the exit code; -1 if the signal killed it.
    int Stop(int signal);

private:
    pid_t id = 0;
    std::string baseUrl;
};
