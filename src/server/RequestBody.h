#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

/// Answered with status 400. Its text names the field and never holds a value, which could be a `guid`.
struct MalformedRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The JSON object that a request carries. Whatever is missing, of another type or out of bounds throws a
/// `MalformedRequest`.
class RequestBody {
public:
    explicit RequestBody(std::string_view text);

    /// Within 32 bits.
    std::int64_t Integer(const char* name) const;
    double Number(const char* name) const;
    /// The `view` member, which no player has fewer than none of.
    double Views() const;
    /// Null reads as the empty text.
    std::string Text(const char* name, std::size_t mostBytes) const;

private:
    const nlohmann::json& Member(const char* name) const;

    nlohmann::json object;
};
