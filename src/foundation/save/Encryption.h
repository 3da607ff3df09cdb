#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-256 for the records of `SaveDataManager`, keyed by two build settings. It keeps a casual reader out and no
/// more: every installation has the key, and equal texts encipher alike.
struct Encryption {
    /// In Base64.
    static std::string EncryptString(std::string_view text);
    /// Nothing for a text that doesn't decipher.
    static std::optional<std::string> DecryptString(std::string_view text);
};
