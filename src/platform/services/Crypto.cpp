/*
 * Derives keys and enciphers in CBC mode. AES and PBKDF2 go to OpenSSL, which also handles the AES
 * padding; for Rijndael with 256-bit blocks, the chaining and padding are done here around a block
 * cipher. The sizes of key and IV are checked before any data is touched, so a wrong one throws
 * even when the ciphertext is bad as well.
 */
#include "platform/services/Crypto.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/services/Rijndael256.h"

namespace crypto {
namespace {

constexpr std::size_t aesKeySize = 32;
constexpr std::size_t aesBlockSize = 16;
constexpr std::size_t blockSize = Rijndael256::blockSize;

// The values are the ones OpenSSL expects for its direction argument.
enum Direction { decrypt = 0, encrypt = 1 };

std::optional<Bytes> Aes(Direction direction, ByteView input, ByteView key, ByteView iv) {
    if (key.size() != aesKeySize || iv.size() != aesBlockSize)
        throw std::invalid_argument("an AES key or IV of the wrong size");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add up to a whole block: 32 bytes encipher to 48.
    Bytes output(input.size() + aesBlockSize);
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), direction) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        // When deciphering, bad padding or an incomplete last block ends here, through the final
        // call.
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

Rijndael256::Block AsBlock(ByteView bytes) {
    if (bytes.size() != blockSize) throw std::invalid_argument("a Rijndael key or IV of the wrong size");
    Rijndael256::Block block;
    std::ranges::copy(bytes, block.begin());
    return block;
}

}  // namespace

Bytes Pbkdf2(std::string_view password, ByteView salt, int iterations, std::size_t size) {
    Bytes key(size);
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), iterations, static_cast<int>(size), key.data())) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return key;
}

Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    // Enciphering has no invalid text to report, so a failure inside OpenSSL throws from `value`.
    return Aes(encrypt, plain, key, iv).value();
}

std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return Aes(decrypt, cipher, key, iv);
}

Bytes RijndaelEncrypt(ByteView plain, ByteView key, ByteView iv) {
    const Rijndael256 rijndael(AsBlock(key));
    // From 1 to 32 and never 0, so that the last byte can always be read as a count: 5 bytes get
    // 27 more, and 32 get another 32.
    const std::size_t padding = blockSize - plain.size() % blockSize;
    Bytes bytes(plain.size() + padding, static_cast<std::uint8_t>(padding));
    std::ranges::copy(plain, bytes.begin());

    // Holds the IV for the first block, then the ciphertext of the block before.
    Rijndael256::Block chain = AsBlock(iv);
    for (std::size_t at = 0; at < bytes.size(); at += blockSize) {
        for (std::size_t i = 0; i < blockSize; ++i) chain[i] ^= bytes[at + i];
        chain = rijndael.Encrypt(chain);
        std::ranges::copy(chain, &bytes[at]);
    }
    return bytes;
}

std::optional<Bytes> RijndaelDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    const Rijndael256 rijndael(AsBlock(key));
    Rijndael256::Block chain = AsBlock(iv);
    if (cipher.empty() || cipher.size() % blockSize != 0) return std::nullopt;

    Bytes plain(cipher.size());
    for (std::size_t at = 0; at < cipher.size(); at += blockSize) {
        const Rijndael256::Block block = AsBlock(cipher.subspan(at, blockSize));
        const Rijndael256::Block opened = rijndael.Decrypt(block);
        for (std::size_t i = 0; i < blockSize; ++i) plain[at + i] = opened[i] ^ chain[i];
        // The ciphertext, not the opened block, is what the next block was mixed with.
        chain = block;
    }

    const std::uint8_t padding = plain.back();
    // Must precede the count below, which could otherwise step back past the start of the buffer.
    if (padding == 0 || padding > blockSize) return std::nullopt;
    if (std::count(plain.end() - padding, plain.end(), padding) != padding) return std::nullopt;
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace crypto
