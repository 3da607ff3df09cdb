/*
 * Cuts the head of an HTTP request into method, path, query and headers, and refuses a malformed
 * head instead of repairing it. The pieces are copied into the result, which therefore doesn't
 * depend on the text it was read from. The query stays encoded until a parameter is asked for, so
 * an encoded "&" or "=" inside a value can't be taken for a separator.
 */
#include "server/HttpHead.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view lineEnd = "\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return c > ' ' && c < 0x7f && std::string_view("\"(),/:;<=>?@[\\]{}").find(c) == std::string_view::npos;
    });
}

std::string Decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (byte == '+') {
            byte = ' ';
        } else if (byte == '%' && i + 2 < text.size()) {
            const auto read = std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
            if (read.ptr == text.data() + i + 3) {
                i += 2;
            } else {
                // For "%4g" the reading has already put 4 into `byte` before it stopped at the
                // "g", so the percent sign must be restored. The "4g" then follows as plain text.
                byte = '%';
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

}  // namespace

std::optional<HttpHead> HttpHead::Read(std::string_view text) {
    HttpHead head;
    const std::size_t requestEnd = text.find(lineEnd);
    if (requestEnd == std::string_view::npos || !text.ends_with("\r\n\r\n")) return std::nullopt;

    const std::string_view request = text.substr(0, requestEnd);
    const std::size_t methodEnd = request.find(' ');
    const std::size_t targetEnd = request.rfind(' ');
    if (methodEnd == std::string_view::npos || targetEnd <= methodEnd + 1) return std::nullopt;
    const std::string_view target = request.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const std::string_view version = request.substr(targetEnd + 1);
    head.method = request.substr(0, methodEnd);
    // The target lies between the first and the last space, so a space within it means a request
    // line of more than three parts.
    if (!IsToken(head.method) || !target.starts_with('/') || target.find(' ') != std::string_view::npos ||
        (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return std::nullopt;
    }
    const std::size_t queryStart = target.find('?');
    head.path = target.substr(0, queryStart);
    if (queryStart != std::string_view::npos) head.query = target.substr(queryStart + 1);

    // Cuts off the blank line but leaves the last header its CRLF. With no headers nothing
    // remains: "GET / HTTP/1.1" ends at 14 in a text of 18, and 18 - 14 - 4 = 0.
    std::string_view rest = text.substr(requestEnd + lineEnd.size(), text.size() - requestEnd - 2 * lineEnd.size());
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(lineEnd), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + lineEnd.size(), rest.size()));
        const std::size_t colon = line.find(':');
        // Blanks aren't token characters, so this also refuses a continuation line and a space
        // before the colon.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return std::nullopt;
        std::string name(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        head.headers.emplace_back(std::move(name), Trimmed(line.substr(colon + 1)));
    }
    return head;
}

bool HttpHead::Has(std::string_view name) const {
    return std::ranges::any_of(headers, [name](const auto& header) { return header.first == name; });
}

// The view points into `headers` and is valid only as long as they are. Names are compared
// exactly, so ask in small letters.
std::string_view HttpHead::Header(std::string_view name) const {
    const auto found = std::ranges::find(headers, name, &std::pair<std::string, std::string>::first);
    return found == headers.end() ? std::string_view() : std::string_view(found->second);
}

std::string HttpHead::Parameter(std::string_view name) const {
    std::string_view rest = query;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A pair without "=" is all name, and its value comes out empty.
        const std::size_t equals = std::min(pair.find('='), pair.size());
        if (Decoded(pair.substr(0, equals)) == name) return Decoded(pair.substr(std::min(equals + 1, pair.size())));
    }
    return {};
}
