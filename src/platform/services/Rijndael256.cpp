/*
 * Builds both substitution tables at compile time, expands the key once in the constructor, and
 * then carries blocks through the rounds byte by byte. `Encrypt` uses the round keys from first to
 * last; `Decrypt` undoes the same steps with the same keys from last to first, so a change to one
 * needs its mirror image in the other. After construction `roundKeys` is only read.
 */
#include "platform/services/Rijndael256.h"

#include <bit>

namespace {

using Block = Rijndael256::Block;
using Table = std::array<std::uint8_t, 256>;

constexpr std::size_t rows = 4;
constexpr std::size_t blockSize = Rijndael256::blockSize;

/// Multiplies by x in GF(2^8).
constexpr std::uint8_t Twice(std::uint8_t value) {
    // The shift runs in `int`, and the cast drops the ninth bit: 0x80 gives 0x100 ^ 0x1B, which is
    // stored as 0x1B.
    return static_cast<std::uint8_t>(value << 1 ^ (value & 0x80 ? 0x1B : 0));
}

/// Each byte's inverse in GF(2^8), put through the cipher's affine map.
constexpr Table substitution = [] {
    // The powers of 3 run through all 255 non-zero bytes before they come back to 1, so every one
    // of them gets an inverse below.
    Table powersOfThree{1};
    for (std::size_t i = 1; i < powersOfThree.size(); ++i) {
        powersOfThree[i] = powersOfThree[i - 1] ^ Twice(powersOfThree[i - 1]);
    }
    Table table{};
    // The exponents add up to 255, and 3 to the 255th is 1, so the two bytes are inverses. Zero
    // has none: its entry stays 0 and becomes 0x63 in the next step.
    for (std::size_t i = 0; i < 255; ++i) table[powersOfThree[i]] = powersOfThree[255 - i];
    for (std::uint8_t& b : table) b ^= std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ 0x63;
    return table;
}();

constexpr Table inverseSubstitution = [] {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[substitution[i]] = static_cast<std::uint8_t>(i);
    return table;
}();

/// The byte that the row shift brings to `index`.
constexpr std::size_t ShiftSource(std::size_t index) {
    // Whole columns by which each row moves; the modulo wraps at the end of the block. Index 30 is
    // in row 2, so its byte comes from (30 + 4 * 3) % 32 = 10.
    constexpr std::array<std::size_t, rows> columnsShifted{0, 1, 3, 4};
    return (index + rows * columnsShifted[index % rows]) % blockSize;
}

Block SubstituteAndShift(const Block& block) {
    Block result;
    for (std::size_t i = 0; i < blockSize; ++i) result[i] = substitution[block[ShiftSource(i)]];
    return result;
}

Block UnshiftAndRestore(const Block& block) {
    Block result;
    // Writes to the place that `SubstituteAndShift` reads from, which reverses the shift without a
    // second table of offsets.
    for (std::size_t i = 0; i < blockSize; ++i) result[ShiftSource(i)] = inverseSubstitution[block[i]];
    return result;
}

Block MixColumns(const Block& block) {
    Block result;
    for (std::size_t top = 0; top < blockSize; top += rows) {
        const std::uint8_t sum = block[top] ^ block[top + 1] ^ block[top + 2] ^ block[top + 3];
        for (std::size_t row = 0; row < rows; ++row) {
            // Works out as 2a ^ 3b ^ c ^ d, where a is this byte and b, c and d are the ones below
            // it, wrapping within the column.
            result[top + row] = block[top + row] ^ sum ^ Twice(block[top + row] ^ block[top + (row + 1) % rows]);
        }
    }
    return result;
}

/// Mixing four times changes nothing, so mixing three times undoes one.
Block UnmixColumns(const Block& block) {
    return MixColumns(MixColumns(MixColumns(block)));
}

Block AddKey(Block block, const Block& key) {
    for (std::size_t i = 0; i < blockSize; ++i) block[i] ^= key[i];
    return block;
}

Block NextRoundKey(Block key, std::uint8_t roundConstant) {
    key[0] ^= roundConstant;
    // The first column takes in the old last column, turned by one row and substituted. Those
    // bytes must still be the previous key's, so this comes before the loop that overwrites them.
    for (std::size_t row = 0; row < rows; ++row) key[row] ^= substitution[key[blockSize - rows + (row + 1) % rows]];
    for (std::size_t i = rows; i < blockSize; ++i) {
        // From here each column takes in the new one before it; bytes 16 to 19 take it
        // substituted, but not turned.
        const bool isFifthColumn = i / rows == 4;
        key[i] ^= isFifthColumn ? substitution[key[i - rows]] : key[i - rows];
    }
    return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : roundKeys{key} {
    std::uint8_t roundConstant = 1;
    for (std::size_t round = 1; round <= rounds; ++round) {
        roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
        // Doubling stays within a byte for all the rounds: after 0x80 come 0x1B and 0x36.
        roundConstant = Twice(roundConstant);
    }
}

Block Rijndael256::Encrypt(Block block) const {
    block = AddKey(block, roundKeys[0]);
    for (std::size_t round = 1; round < rounds; ++round) {
        block = AddKey(MixColumns(SubstituteAndShift(block)), roundKeys[round]);
    }
    // The last round doesn't mix columns, which is why `Decrypt` starts without unmixing.
    return AddKey(SubstituteAndShift(block), roundKeys[rounds]);
}

Block Rijndael256::Decrypt(Block block) const {
    block = UnshiftAndRestore(AddKey(block, roundKeys[rounds]));
    for (std::size_t round = rounds - 1; round > 0; --round) {
        block = UnshiftAndRestore(UnmixColumns(AddKey(block, roundKeys[round])));
    }
    return AddKey(block, roundKeys[0]);
}
