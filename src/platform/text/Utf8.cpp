/*
 * Converts between UTF-8, UTF-16 and code points, with `std::u32string` as the form in between.
 * Reading UTF-8 always goes through `TakeCharacter`, which turns faults into U+FFFD instead of
 * failing, and writing it always goes through `Encode`.
 */
#include "platform/text/Utf8.h"

namespace utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t firstPaired = 0x10000;

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

/// Takes one character, or one invalid byte, off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead is taken until the whole character has proved valid, so a fault costs one byte
    // and reading resumes at the next. E2 82 41 gives U+FFFD twice and then "A".
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF can only follow a lead, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return replacement;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (text.size() < following) return replacement;
    // Keeps the lead's payload: five, four or three bits for one, two or three following bytes.
    char32_t c = lead & (0x3F >> following);
    for (std::size_t i = 0; i < following; ++i) {
        if ((text[i] & 0xC0) != 0x80) return replacement;
        c = c << 6 | (text[i] & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, firstPaired};
    // Refuses overlong forms too: E0 80 80 decodes to 0, which is below the 0x800 that three bytes
    // start at.
    if (c < smallest[following] || c > 0x10FFFF || IsSurrogate(c)) return replacement;
    text.remove_prefix(following);
    return c;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::string Encode(std::u32string_view text) {
    constexpr char32_t leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t c : text) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < firstPaired ? 2 : 3;
        // U+20AC has two following bytes: the lead is 0xE0 | 0x2, and the loop adds 0x82 and 0xAC.
        result += static_cast<char>(leadBits[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return result;
}

std::string Repaired(std::string_view text) {
    return Encode(Decode(text));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t c : Decode(text)) {
        if (c < firstPaired) {
            result += static_cast<char16_t>(c);
        } else {
            result += static_cast<char16_t>(0xD800 + ((c - firstPaired) >> 10));
            // Subtracting 0x10000 wouldn't alter the low ten bits. U+1F600 becomes D83D DE00.
            result += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsSurrogate(text[i])) {
            result += text[i];
        } else if (text[i] < 0xDC00 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            result += firstPaired + ((text[i] & 0x3FF) << 10 | (text[i + 1] & 0x3FF));
            ++i;
        }
    }
    return Encode(result);
}

std::string WithoutSurrogates(std::string_view text) {
    std::u32string characters = Decode(text);
    std::erase_if(characters, [](char32_t c) { return c >= firstPaired; });
    return Encode(characters);
}

}  // namespace utf8
