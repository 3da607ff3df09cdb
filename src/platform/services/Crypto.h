#pragma once

#include <optional>

#include "platform/services/Bytes.h"

/// Key derivation and two ciphers, both in CBC mode with PKCS#7 padding. A key or IV of the wrong size is a programming
/// error and throws; a ciphertext of the wrong size or with bad padding deciphers to nothing. Random bytes come from
/// the `Device`.
namespace crypto {

/// The first `size` bytes of the PBKDF2 stream with HMAC-SHA1.
Bytes Pbkdf2(std::string_view password, ByteView salt, int iterations, std::size_t size);

/// AES-256: a key of 32 bytes and an IV of 16.
Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv);
std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

/// Rijndael with 256-bit blocks: a key and an IV of 32 bytes each.
Bytes RijndaelEncrypt(ByteView plain, ByteView key, ByteView iv);
std::optional<Bytes> RijndaelDecrypt(ByteView cipher, ByteView key, ByteView iv);

}  // namespace crypto
