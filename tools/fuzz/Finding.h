#pragma once

#include <stdexcept>

/// The game or its server did something that it never should.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};
