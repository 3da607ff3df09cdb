#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

/// The wall clock of the machine's own time zone.
std::chrono::local_seconds MachineTime();

/// Where a server listens, where it keeps its players, and whose clock it tells.
struct ServerSettings {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    std::filesystem::path database;
    /// PEM files. With them the server speaks HTTPS.
    std::filesystem::path certificate;
    std::filesystem::path key;
    bool isUnderMaintenance = false;
    /// How many requests it works on at once.
    int workers = 32;
    /// Called from the server's threads.
    std::function<std::chrono::local_seconds()> clock = MachineTime;
};
