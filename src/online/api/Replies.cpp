/*
 * Decodes the server's replies into numbers, times and records, and prepares other players' texts
 * for display. A reply is plain text, JSON or packed JSON, and a step that fails hands on an empty
 * optional, which the later steps pass through. A snapshot is decrypted, decoded from base64,
 * decompressed and parsed, in that order, before its size is checked.
 */
#include "online/api/Replies.h"

#include "foundation/save/GameSetting.h"
#include "online/api/APIManager.h"
#include "online/api/TextCipher.h"
#include "platform/math/Saturate.h"
#include "platform/services/Base64.h"
#include "platform/text/Utf8.h"

namespace replies {
namespace {

/// Of pieces in a snapshot and of samples in a move log.
constexpr std::size_t mostEntries = 1000;
constexpr std::size_t longestName = 24;
constexpr std::size_t longestMessage = 100;

// True for an empty text too, so callers that need a digit check the length themselves.
bool IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Exact as far as 32 bits go, and larger than they hold beyond that.
std::optional<double> ReadInteger(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // In a text of blanks alone the search gives npos, which min turns into the whole length. The
    // next line then finds nothing either, and npos + 1 wraps to 0, so the text stays empty and is
    // rejected below.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || !IsAllDigits(text)) return std::nullopt;

    // A double grows past the range of int instead of overflowing, which lets ReadCount saturate
    // and ReadId notice the difference.
    double value = 0;
    for (const char digit : text) value = value * 10 + (digit - '0');
    return isNegative ? -value : value;
}

template <class Record>
std::optional<Record> ReadJson(const std::optional<std::string>& json) {
    if (!json) return std::nullopt;
    try {
        return FromForeignJson<Record>(*json);
    } catch (const RecordError& error) {
        Log::Debug("A reply could not be read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> Unpacked(std::string_view text) {
    const std::optional<Bytes> packed = base64::Decode(text);
    return packed ? APIManager::DecompressToString(*packed) : std::nullopt;
}

std::string Shown(std::string_view text, std::size_t longest) {
    std::u32string characters = utf8::Decode(text);
    // Counts code points and not bytes. With a limit of 24, a name of 30 keeps its first 23 and
    // gets the ellipsis as the 24th.
    if (characters.size() > longest) characters.replace(longest - 1, std::u32string::npos, U"…");
    const auto isControl = [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; };
    // Each control character or line separator becomes one blank, so the length stays within the
    // limit.
    std::ranges::replace_if(characters, isControl, U' ');
    return utf8::Encode(characters);
}

}  // namespace

std::optional<int> ReadId(std::string_view reply) {
    const std::optional<int> id = ReadCount(reply);
    // 3000000000 saturates to 2147483647, which differs from the exact value, so there is no id.
    // For a text that is no integer both sides are empty and equal, and the empty id is returned.
    return id == ReadInteger(reply) ? id : std::nullopt;
}

std::optional<int> ReadCount(std::string_view reply) {
    const std::optional<double> value = ReadInteger(reply);
    return value ? std::optional(SaturatedInt(*value)) : std::nullopt;
}

std::optional<DateTime> ReadTime(std::string_view reply) {
    if (reply.size() != 14 || !IsAllDigits(reply)) return std::nullopt;
    // The dereference relies on the check above: with 14 digits, each field has a count.
    const auto field = [reply](std::size_t at, std::size_t digits = 2) { return *ReadCount(reply.substr(at, digits)); };
    try {
        return DateTime::FromFields(field(0, 4), field(4), field(6), field(8), field(10), field(12));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<RankingDataList> ReadList(std::string_view reply) {
    return ReadJson<RankingDataList>(std::string(reply));
}

std::optional<ServerSaveData> ReadSnapshot(std::string_view reply) {
    const std::optional<std::string> packed = TextCipher::Decrypt(reply, GameSetting::API_ENC);
    const std::optional<std::string> json = packed ? Unpacked(*packed) : std::nullopt;
    std::optional<ServerSaveData> snapshot = ReadJson<ServerSaveData>(json);
    // Too many pieces reject the whole snapshot; it is not cut to the limit.
    if (!snapshot || snapshot->roomData.size() > mostEntries) return std::nullopt;
    // json holds a text here, since ReadJson gives nothing without one.
    Log::Debug("{}", *json);
    return snapshot;
}

std::optional<MoveRecorderServerData> ReadMoveLog(std::string_view reply) {
    std::optional<MoveRecorderServerData> log = ReadJson<MoveRecorderServerData>(Unpacked(reply));
    return log && log->data.size() <= mostEntries ? log : std::nullopt;
}

std::string ShownName(std::string_view name) {
    return Shown(name, longestName);
}

std::string ShownMessage(std::string_view message) {
    return Shown(message, longestMessage);
}

}  // namespace replies
