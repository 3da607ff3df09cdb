#pragma once

#include <string>
#include <string_view>

namespace utf8 {

/// Bytes that are not valid UTF-8 read as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
/// The text with every invalid byte replaced by U+FFFD.
std::string Repaired(std::string_view text);

std::u16string ToUtf16(std::string_view text);
/// Half of a surrogate pair is dropped.
std::string FromUtf16(std::u16string_view text);
/// The text without the characters that UTF-16 writes as surrogate pairs.
std::string WithoutSurrogates(std::string_view text);

}  // namespace utf8
