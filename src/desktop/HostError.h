#pragma once

#include <stdexcept>

/// The machine lacks something that the game can't run without. The message is one line for the player.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
