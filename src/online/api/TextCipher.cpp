/*
 * Packs text into a Base64 message and unpacks it. Bytes 0 to 31 of the message are the salt, 32
 * to 63 the IV and the rest the ciphertext, so `Decrypt` needs nothing but the message and the
 * password.
 */
#include "online/api/TextCipher.h"

#include "platform/services/Base64.h"
#include "platform/services/Crypto.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace {

/// Of the salt, the IV and the key.
constexpr std::size_t size = 32;
constexpr int iterations = 1000;

Bytes KeyOf(ByteView message, std::string_view password) {
    return crypto::Pbkdf2(password, message.first(size), iterations, size);
}

ByteView IvOf(ByteView message) {
    return message.subspan(size, size);
}

}  // namespace

std::string TextCipher::Encrypt(std::string_view text, std::string_view password) {
    Bytes message(2 * size);
    // One call fills salt and IV together, and it has to come before `KeyOf` and `IvOf` read them.
    Service<Device>().RandomBytes(message);
    const Bytes cipher = crypto::RijndaelEncrypt(ToBytes(text), KeyOf(message, password), IvOf(message));
    message.insert(message.end(), cipher.begin(), cipher.end());
    return base64::Encode(message);
}

std::optional<std::string> TextCipher::Decrypt(std::string_view cipherText, std::string_view password) {
    const std::optional<Bytes> message = base64::Decode(cipherText);
    // Below 64 bytes the fixed offsets of salt, IV and ciphertext would run past the end.
    if (!message || message->size() < 2 * size) return std::nullopt;
    const std::optional<Bytes> plain =
        crypto::RijndaelDecrypt(ByteView(*message).subspan(2 * size), KeyOf(*message, password), IvOf(*message));
    return plain ? std::optional(ToText(*plain)) : std::nullopt;
}
