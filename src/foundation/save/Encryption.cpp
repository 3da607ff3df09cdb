/*
 * Enciphers save records to Base64 text and back, deriving the same key and IV afresh at each
 * call.
 */
#include "foundation/save/Encryption.h"

#include "platform/services/Base64.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Crypto.h"

namespace {

struct Secrets {
    static constexpr std::size_t keySize = 32;
    static constexpr std::size_t ivSize = 16;
    static constexpr int iterations = 1000;

    // One derivation yields 48 bytes: the first 32 are the key and the last 16 the IV. Changing
    // the iterations or sizes would leave existing records unreadable.
    const Bytes stream =
        crypto::Pbkdf2(BuildSettings::recordPassword, ToBytes(BuildSettings::recordSalt), iterations, keySize + ivSize);

    ByteView Key() const { return ByteView(stream).first(keySize); }
    ByteView Iv() const { return ByteView(stream).last(ivSize); }
};

}  // namespace

std::string Encryption::EncryptString(std::string_view text) {
    const Secrets secrets;
    return base64::Encode(crypto::AesEncrypt(ToBytes(text), secrets.Key(), secrets.Iv()));
}

std::optional<std::string> Encryption::DecryptString(std::string_view text) {
    const Secrets secrets;
    const std::optional<Bytes> cipher = base64::Decode(text);
    // Bad Base64 skips the decryption, and either failure ends as nothing.
    const std::optional<Bytes> plain = cipher ? crypto::AesDecrypt(*cipher, secrets.Key(), secrets.Iv()) : std::nullopt;
    if (!plain) return std::nullopt;
    return ToText(*plain);
}
