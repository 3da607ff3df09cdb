#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The request line and the headers of an HTTP/1 request.
struct HttpHead {
    std::string method;
    /// Without the query.
    std::string path;
    std::string query;
    /// Names in small letters.
    std::vector<std::pair<std::string, std::string>> headers;

    /// Empty unless the text is a request line and headers, each line ending in CRLF, the last one blank.
    static std::optional<HttpHead> Read(std::string_view text);

    bool Has(std::string_view name) const;
    /// The first header of that name; empty if there is none.
    std::string_view Header(std::string_view name) const;
    /// The query parameter of that name, decoded.
    std::string Parameter(std::string_view name) const;
};
