#include "server/Query.h"

#include <charconv>

namespace {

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
                byte = '%';
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

}  // namespace

std::string QueryParameter(std::string_view query, std::string_view name) {
    std::string_view rest = query;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = std::min(pair.find('='), pair.size());
        if (Decoded(pair.substr(0, equals)) == name) return Decoded(pair.substr(std::min(equals + 1, pair.size())));
    }
    return {};
}
