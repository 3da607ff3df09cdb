#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
/// The bytes as they stand, whether or not they are valid UTF-8.
inline std::string ToText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}
