#pragma once

#include <optional>
#include <string>

/// The cipher of room snapshots: Base64 of a fresh salt, a fresh IV and the Rijndael ciphertext, under a key derived
/// from the password and that salt.
class TextCipher {
public:
    static std::string Encrypt(std::string_view text, std::string_view password);
    /// Nothing for a damaged text; a wrong password nearly always gives nothing too.
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view password);
};
