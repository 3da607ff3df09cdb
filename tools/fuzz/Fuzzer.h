#pragma once

#include <span>

#include "drive/Driver.h"
#include "fuzz/Dice.h"
#include "server/GameServer.h"

/// Feeds mutations of sound inputs to one of the readers of foreign data. It is meant for the sanitizers, and throws a
/// `Finding` for what they can't see. The same seed gives the same inputs.
class Fuzzer {
public:
    struct Target {
        std::string_view name;
        /// Tries one input, and says whether the reader took it.
        bool (Fuzzer::*tryOne)();
    };

    static std::span<const Target> Targets();

    explicit Fuzzer(std::uint64_t seed);

    bool Try(const Target& target) { return (this->*target.tryOne)(); }
    const std::string& LastInput() const { return input; }

private:
    bool TrySave();
    bool TrySnapshot();
    bool TryMoveLog();
    bool TryList();
    bool TryRequest();
    bool TryHttp();

    /// Compressed and in Base64, with damage to the JSON or to one of the two layers.
    std::string MutatedPacking(const std::string& json);
    std::string SoundBody(std::string_view call);

    Dice dice;
    /// The services that the readers use.
    Driver game;
    TempFolder folder;
    GameApi api;
    GameServer server;
    std::string input;
};
