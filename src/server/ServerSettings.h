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
    /// Whether a database that is found damaged when it is first used is moved aside, as NAME.damaged-N.EXT beside
    /// it, for a new one. Otherwise the server takes it as it is.
    bool isDamageSetAside = false;
    /// PEM files. With them the server speaks HTTPS.
    std::filesystem::path certificate;
    std::filesystem::path key;
    bool isUnderMaintenance = false;
    /// How many requests it works on at once. Requests wait for none of them while they arrive.
    int workers = 32;
    /// How long a request may take to arrive, its head and body together, and how long its answer may take to be
    /// taken.
    std::chrono::milliseconds patience = std::chrono::seconds(10);
    /// What one address may do. 0 lifts a limit.
    int connectionsPerAddress = 16;
    /// So many at once, and so many more in each ten minutes. No player who is on their own gets near them.
    int registrations = 5;
    int likes = 30;
    int walks = 10;
    /// Called from the server's threads.
    std::function<std::chrono::local_seconds()> clock = MachineTime;
};
