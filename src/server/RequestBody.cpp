/*
 * Parses a request's JSON body and hands out its members by name, checking type and range as each
 * is read. Construction refuses anything but a shallow object, so the reading methods can rely on
 * having one. A failed check throws `MalformedRequest`, naming the member or the body.
 */
#include "server/RequestBody.h"

#include <fmt/format.h>

#include <utility>

namespace {

void Require(bool condition, const char* name, std::string_view expectation) {
    if (!condition) throw MalformedRequest(fmt::format("{} must be {}", name, expectation));
}

/// The game's bodies are flat, and a deep nesting would only cost time and memory to parse.
constexpr int deepest = 4;

bool IsShallow(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInText) {
            if (c == '\\') {
                // Skips the escaped character, so that \" doesn't end the text and brackets after
                // it aren't counted.
                ++i;
            } else if (c == '"') {
                isInText = false;
            }
        } else if (c == '"') {
            isInText = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepest) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

/// Refuses a deep nesting before any of it is parsed, and a NUL, which JSON never holds as it is and the parser would
/// take for the end, leaving what follows unread.
nlohmann::json Parsed(std::string_view text) {
    Require(text.find('\0') == std::string_view::npos, "the body", "one JSON value and nothing after it");
    Require(IsShallow(text), "the body", fmt::format("nested at most {} deep", deepest));
    // With exceptions off, bad JSON gives a discarded value, which is no object, so the
    // constructor refuses it.
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace

RequestBody::RequestBody(std::string_view text) : object(Parsed(text)) {
    Require(object.is_object(), "the body", "a JSON object");
}

std::int64_t RequestBody::Integer(const char* name) const {
    const nlohmann::json& value = Member(name);
    // Unsigned values are tested as such: 18446744073709551615 read as signed would be -1 and
    // pass.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<std::int32_t>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<std::int32_t>(value.get<std::int64_t>());
    Require(fits, name, "a 32-bit integer");
    return value.get<std::int64_t>();
}

double RequestBody::Number(const char* name) const {
    const nlohmann::json& value = Member(name);
    Require(value.is_number(), name, "a number");
    return value.get<double>();
}

double RequestBody::Views() const {
    const double views = Number("view");
    Require(views >= 0, "view", "0 or more");
    return views;
}

std::string RequestBody::Text(const char* name, std::size_t mostBytes) const {
    const nlohmann::json& value = Member(name);
    // A null counts as an empty text, but a missing member is refused.
    if (value.is_null()) return {};
    Require(value.is_string(), name, "a text");
    // Must follow the type check, since `get_ref` throws an error of its own for anything but a
    // string.
    Require(value.get_ref<const std::string&>().size() <= mostBytes, name, "shorter");
    return value.get<std::string>();
}

const nlohmann::json& RequestBody::Member(const char* name) const {
    const auto found = object.find(name);
    Require(found != object.end(), name, "present");
    return *found;
}
