#pragma once

#include <array>
#include <cstdint>

/// The Rijndael block function with a 256-bit block and a 256-bit key. AES kept only the 128-bit block, so OpenSSL
/// doesn't have it. Its table look-ups are not constant in time: it is for room snapshots, whose password every
/// installation knows, and not for secrets.
class Rijndael256 {
public:
    static constexpr std::size_t blockSize = 32;
    /// Eight columns of four bytes, column after column.
    using Block = std::array<std::uint8_t, blockSize>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

private:
    static constexpr std::size_t rounds = 14;

    std::array<Block, rounds + 1> roundKeys;
};
