#pragma once

#include <initializer_list>
#include <iterator>

#include "platform/services/Random.h"

/// Seeded choices. They are apart from the game's own draws, so that making one changes nothing in the game.
class Dice : public Random {
public:
    using Random::Random;

    bool OneIn(int times) { return Int(0, times) == 0; }
    std::size_t Below(std::size_t end) { return end == 0 ? 0 : Bits() % end; }

    /// The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }
    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return Pick(values);
    }
};
