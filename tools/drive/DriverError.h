#pragma once

#include <stdexcept>

/// A command that can't be carried out. The game is as it was, and the driver goes on.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
