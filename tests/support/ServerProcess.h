#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

/// `glowreach-server` as a program of its own, on a free loopback port.
class ServerProcess {
public:
    /// Returns once it listens, or has ended. The program is one of those built beside the tests.
    explicit ServerProcess(std::vector<std::string> options, std::string_view program = "glowreach-server");
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Empty if it refused to start.
    const std::string& BaseUrl() const { return baseUrl; }
    /// Sends the signal and answers with the exit code; -1 if the signal killed it.
    int Stop(int signal);
    /// Lowers the files that it may open from now on, as an operator's `ulimit -n` would, where the test's own stay as
    /// they are; it sized itself by the files that it had at its start.
    void LimitFiles(int count) const;

private:
    pid_t id = 0;
    std::string baseUrl;
};
