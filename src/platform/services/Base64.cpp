/*
 * Converts between bytes and Base64 text through OpenSSL's block functions. Its decoder is laxer
 * than wanted, so length and padding are checked before it is called.
 */
#include "platform/services/Base64.h"

#include <openssl/evp.h>

namespace base64 {

std::string Encode(ByteView bytes) {
    // 5 bytes give 8 digits, plus room for the NUL that OpenSSL writes and the resize drops.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return ToText(text);
}

std::optional<Bytes> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return Bytes();

    // OpenSSL reads padding as zeros wherever it stands, and forgives some other characters at the end.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet on; the text is valid only if this
    // is empty, "=" or "==".
    const std::string_view padding =
        std::string_view(digits).substr(std::min(digits.find_first_not_of(alphabet), digits.size()));
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), ToBytes(digits).data(), static_cast<int>(digits.size())) < 0) return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which the 2 that stand for padding are cut.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace base64
