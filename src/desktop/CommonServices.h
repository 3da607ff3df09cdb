#pragma once

#include <chrono>
#include <filesystem>
#include <string>

class Engine;

/// Where a host keeps the game's files and finds its server.
struct HostSettings {
    /// For the save, and for the database of the game's own server.
    std::filesystem::path dataFolder;
    /// Ends in "api/". Empty runs a server inside the game.
    std::string serverUrl;
    /// How long a frame may wait for a new transfer; see `CurlHttp::Settings`.
    std::chrono::milliseconds patience{0};

    /// The player's own folder and server.
    static HostSettings FromEnvironment();
};

/// Provides what is the same under the window and under the driver. Each of them first provides its own clock, device
/// and the like, in its `ProvideServices`.
void ProvideCommonServices(Engine& engine, const HostSettings& settings);
