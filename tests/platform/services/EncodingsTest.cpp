/*
 * Holds the base64, compression and cipher functions to fixed answers in both directions. The
 * readers return an optional-like result, so refused input shows up as an empty value rather than
 * an exception. Most tests make a round trip and then spoil the good data slightly, by a cut or an
 * extra byte, to show that the reader notices.
 */
#include <gtest/gtest.h>

#include "platform/services/Base64.h"
#include "platform/services/Compression.h"
#include "platform/services/Crypto.h"

namespace {

// Takes two digits at a time, so "603d" gives the bytes 0x60 and 0x3d. A pair that doesn't start
// with a hex digit makes std::stoi throw.
Bytes Hex(std::string_view digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(Base64, ReadsWhatItWritesAndRefusesTheRest) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64::Encode(ToBytes(plain)), text);
        EXPECT_EQ(base64::Decode(text), ToBytes(plain));
    }
    EXPECT_EQ(base64::Decode(" Zm9v\r\nYg==\n"), ToBytes("foob"));
    // In turn: no padding, data after padding, one character that is too few bits for a byte,
    // padding alone, a group after the end, a character outside the alphabet, and a length that
    // isn't a multiple of four.
    for (const char* text : {"Zg", "Zg=a", "Z===", "====", "Zg==Zg==", "Zm9-", "error"}) {
        EXPECT_FALSE(base64::Decode(text)) << text;
    }
}

TEST(Compression, UnpacksOnlyAWholeStreamWithinTheLimit) {
    const Bytes bytes(5000, 'a');
    const Bytes packed = compression::Compress(bytes, 10);
    EXPECT_LT(packed.size(), 100u);
    EXPECT_EQ(compression::Decompress(packed, 5000), bytes);
    // The limit is inclusive: 5000 bytes pass at 5000 and fail at 4999.
    EXPECT_FALSE(compression::Decompress(packed, 4999));
    EXPECT_FALSE(compression::Decompress(ByteView(packed).first(packed.size() - 1), 5000));
    EXPECT_FALSE(compression::Decompress({}, 5000));

    Bytes trailing = packed;
    trailing.push_back(0);
    EXPECT_FALSE(compression::Decompress(trailing, 5000));
}

TEST(Crypto, AesMatchesThePublishedVector) {
    const Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    Bytes cipher = crypto::AesEncrypt(plain, key, iv);
    EXPECT_EQ(crypto::AesDecrypt(cipher, key, iv), plain);
    // The 16 plain bytes fill their block, so padding adds a second one, which the vector doesn't
    // have. The block that remains decrypts to a last byte of 0x2a, or 42, which can't be a
    // padding length in a block of 16.
    cipher.resize(plain.size());
    EXPECT_EQ(cipher, Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_FALSE(crypto::AesDecrypt(cipher, key, iv)) << "the padding block is gone";
}

TEST(Crypto, RijndaelMatchesTheKnownAnswers) {
    // Salt, IV and ciphertext, on which two unrelated cipher libraries agree.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"",
         "RdXTW7Q8QnRmXUT9P+4O08cNX5TGvEebnIZ1an+3lK7tptx+xZGf4r/9NOavxdJwg/"
         "A177en8R2rEpFdKlVUyny9HD4wT7pfDp1pvZfhIatIS6cjwS+y++ED4Cekn7Ro"},
        {"a",
         "ISllJY1PkakprQum+"
         "kuqTJNWwtPDqQW4THqNvaI8xBjEDWBhP4EfosUbT67TjYH2VlggEUoRhGGPSIzYJCZthVNd56PSTGqugrcGXY0XkmEA2BIx5uUDTIFHAd5g79"
         "Py"},
        {"0123456789abcdef0123456789abcde",
         "x8ytWtklTvzg0v0HqnsZkkPo0kkJa0CkhvzHBa52KBVKZoSRfPTh81F9vLuZmNyxvnmfK5NsPjeKn4079vgZsPzQVP+"
         "M07gLu4KOd9l7abA2huDxx3YgPtnJIqoUg7G2"},
        {"0123456789abcdef0123456789abcdef",
         "MT+MstPpkpl+eyhnyabTk7o6OFtmLJ+1DIP+WSLcmUWf9YdVeRjnZYfjX2exDKIXb/ZYSJvNPfc5r+1UDZaEFfOFjjkZO/"
         "RYZ+9j5Q3lro7r7lwtlmj5dOyxOKqd1V0LK+EyVFmvV1neJgK+f/97z70Tc2OponZpuBWjQIOpAT4="},
        {"こんにちは、配信へようこそ！ Welcome to the stream.",
         "YJ0qHmmeCMofzE0yyB+LihcZVQxlw3PA85qTPXZniTThJ2eG+ejV+ipkG2bp2SK6BTtDWLaUdW0yxnPBLRYm7u2u8WEFR+"
         "aNIX4734md0sDy5cSvGd2mYObAz17Zw1uCnhn5Gexe5QU/girrzHBnkyXUKhJ+l1kJFC753xRmaAGjUt/"
         "a1uM0bzwtNs21evIsZGth85Wr8vx/KQykt4jBig=="},
    };
    for (const auto& [plain, text] : cases) {
        const Bytes bytes = base64::Decode(text).value();
        // Bytes 0 to 31 are the salt, 32 to 63 the IV, and the rest is ciphertext. The texts of 31
        // and 32 characters sit on either side of a full 32-byte block.
        const Bytes key = crypto::Pbkdf2("vectors-only-0123456789-abcdef", ByteView(bytes).first(32), 1000, 32);
        const ByteView iv = ByteView(bytes).subspan(32, 32);
        const Bytes cipher(bytes.begin() + 64, bytes.end());
        EXPECT_EQ(crypto::RijndaelEncrypt(ToBytes(plain), key, iv), cipher) << plain;
        EXPECT_EQ(crypto::RijndaelDecrypt(cipher, key, iv), ToBytes(plain));
    }
}

TEST(Crypto, RijndaelRefusesABadLengthOrPadding) {
    const Bytes key(32, 1);
    const Bytes iv(32, 2);
    // Cutting the padding block off leaves these bytes where the padding should be.
    for (const std::uint8_t last : {0, 2, 33}) {
        Bytes plain(32, 'x');
        // A length of 0 is too small and 33 exceeds the block. 2 is in range, but the byte before
        // it is 'x' and not 2.
        plain.back() = last;
        EXPECT_FALSE(crypto::RijndaelDecrypt(ByteView(crypto::RijndaelEncrypt(plain, key, iv)).first(32), key, iv));
    }
    EXPECT_FALSE(crypto::RijndaelDecrypt({}, key, iv));
    EXPECT_FALSE(crypto::RijndaelDecrypt(Bytes(33), key, iv));
}

}  // namespace
