/*
 * Splits command lines and option lists by moving a view along the text. Nothing is copied, so the
 * text must outlive the `Arguments` and the words it returns.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view spaces = " \t";

// A search that finds nothing gives `npos`, for which `substr` would throw; here it gives an empty
// view.
std::string_view From(std::string_view text, std::size_t start) {
    return text.substr(std::min(start, text.size()));
}

}  // namespace

std::string_view Arguments::Word() {
    rest = From(rest, rest.find_first_not_of(spaces));
    const std::string_view word = rest.substr(0, rest.find_first_of(spaces));
    // Takes off one space only: after `say  hi`, `Rest` still begins with a space.
    rest = From(rest, word.size() + 1);
    return word;
}

std::string_view Arguments::Rest() {
    return std::exchange(rest, {});
}

std::string_view Arguments::Name() {
    std::string_view name = Rest();
    name = From(name, name.find_first_not_of(spaces));
    if (name.empty()) throw DriverError("a name is missing");
    return name.substr(0, name.find_last_not_of(spaces) + 1);
}

void Arguments::End() {
    if (!Word().empty()) throw DriverError("there are too many arguments");
}

void ReadOptions(std::span<char*> words, std::string_view usage,
                 const std::function<bool(std::string_view name, std::string_view value)>& take) {
    for (; !words.empty(); words = words.subspan(2)) {
        if (words.size() < 2 || !take(words[0], words[1])) throw DriverError(std::string(usage));
    }
}
