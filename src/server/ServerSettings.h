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
    /// How many requests that change the database it works on at once, and as many again of those that read it.
    /// Requests wait for none of them while they arrive, and those that need neither wait for none at all.
    int workers = 32;
    /// The threads that take connections in, shake hands, read and send.
    int threads = 4;
    /// How long a request may go without a byte, and how long it may take on top of a millisecond for each byte that
    /// has come, so that a slow link gets its upload through and a client that drips is cut. Its answer has as long
    /// to be taken.
    std::chrono::milliseconds patience = std::chrono::seconds(10);
    /// What one address may do. 0 lifts a limit.
    int connectionsPerAddress = 16;
    /// All the addresses of one network together (an IPv4 /24, an IPv6 /64).
    int connectionsPerNetwork = 64;
    /// So many at once, and so many more in each ten minutes. No player who is on their own gets near them.
    int registrations = 5;
    int likes = 30;
    int walks = 10;
    int updates = 120;
    /// The connections it holds at once, past which a new one is closed as it comes; 0 takes half the files that the
    /// process may open, and at most 4096.
    int mostConnections = 0;
    /// All that it holds of the requests and answers, a body being counted at its Content-Length as soon as its head
    /// has come. A request that would go over is answered 503.
    std::size_t bufferedBytes = 64 << 20;
    /// Given a line for each request: its time, address, call, status and milliseconds. Called from the server's
    /// threads.
    std::function<void(const std::string&)> log;
    /// Called from the server's threads.
    std::function<std::chrono::local_seconds()> clock = MachineTime;
};
