/*
 * Makes bad inputs out of good ones in two ways. Changes of structure parse the JSON, walk to some
 * value and alter it, so the result still parses and reaches the checks behind the parser. Changes
 * of bytes insert, overwrite, flip, erase or copy pieces without regard to the format, and so try
 * the parser itself. `MutatedJson` mixes the two.
 */
#include "fuzz/Mutations.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

/// Members count for more than the entries of a list, or a long list would draw every change.
Json& AnyValue(Json& root, Dice& dice) {
    Json* value = &root;
    while (value->is_structured() && !value->empty()) {
        // The walk doesn't stop at a root that has children. Further down it stops at a list one
        // time in four and at an object one time in thirty; otherwise it goes on to a leaf or an
        // empty container.
        if (value != &root && dice.OneIn(value->is_array() ? 4 : 30)) break;
        value = &dice.Pick(*value);
    }
    return *value;
}

Json AbsurdInteger(Dice& dice) {
    if (dice.OneIn(3)) return dice.Int(-3, 60);
    // The limits come with their neighbours, so that adding or subtracting one is tried at the
    // edge too.
    return dice.OneOf({0, -1, 1, 255, 999, -999, 100'000, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1});
}

Json AbsurdReal(Dice& dice) {
    // JSON has no numbers for these, so they go in as strings.
    if (dice.OneIn(4)) return dice.OneOf({"NaN", "Infinity", "-Infinity"});
    // 3e9 is too large for an int, 1e19 for a signed 64-bit integer, and 1e100 for a float.
    const double size = dice.OneOf({0.0, 5e-324, 1e-30, 0.5, 1.0, 7.0, 3e9, 1e19, 3.4e38, 1e100, 1.7e308});
    return dice.OneIn(3) ? -size : size;
}

/// A stored time keeps its form when only its digits change.
Json AbsurdText(std::string text, Dice& dice) {
    if (dice.OneIn(8)) return nullptr;
    if (text.size() < 8 || dice.OneIn(2)) return AwkwardText(dice);
    // Only a part from the start is changed. With the first seven characters, "2026/03/01" may
    // become "9016/91/01": still in form, but with no such month.
    for (char& character : std::span(text).first(dice.Below(text.size()))) {
        if (character >= '0' && character <= '9' && !dice.OneIn(3)) character = dice.OneOf({'0', '1', '9'});
    }
    return text;
}

void ChangeLength(Json& list, Dice& dice) {
    constexpr std::size_t longestToGrow = 2000;
    if (list.empty() || dice.OneIn(2)) return list.clear();
    const Json entry = dice.Pick(list);
    // Up to 1000 copies are added, so this bound keeps the growth to about two million characters.
    if (entry.dump().size() > longestToGrow) return;
    list.insert(list.end(), dice.OneOf<std::size_t>({1, 2, 70, 1000}), entry);
}

void MakeAbsurd(Json& value, Dice& dice) {
    if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number_integer()) {
        value = AbsurdInteger(dice);
    } else if (value.is_number()) {
        value = AbsurdReal(dice);
    } else if (value.is_string()) {
        value = AbsurdText(value.get<std::string>(), dice);
    } else if (value.is_array()) {
        ChangeLength(value, dice);
    } else if (value.is_object() && !value.empty()) {
        // Takes out one member, to try a missing field. Nulls and empty objects match no branch
        // and stay as they are.
        value.erase(std::next(value.begin(), dice.Below(value.size())));
    }
}

void ChangeType(Json& value, Dice& dice) {
    // All the candidates are built before one is picked, so each call makes the draws of all of
    // them. The last wraps the old value in a list.
    value = dice.OneOf<Json>({nullptr, true, AbsurdInteger(dice), AbsurdReal(dice), UINT64_MAX, INT64_MIN,
                              AwkwardText(dice), Json::array(), Json::object(), Json::array({value})});
}

std::string Changed(std::string_view json, int count, Dice& dice, void (*change)(Json&, Dice&)) {
    // The JSON must be sound, or `parse` throws. Each change walks from the root again, so a later
    // one may undo or remove an earlier one.
    Json root = Json::parse(json);
    while (count-- > 0) change(AnyValue(root, dice), dice);
    return root.dump();
}

std::string AwkwardBytes(Dice& dice) {
    // Long runs of opening brackets try how deep a parser can nest.
    if (dice.OneIn(50)) return Repeated(dice.OneOf({"[", "{\"data\":", "9", "A"}), dice.OneOf({100, 20'000}));
    if (dice.OneIn(2)) return std::string(1, static_cast<char>(dice.Bits()));
    // Some of these aren't valid UTF-8. They may stand here because they go into raw bytes and not
    // through `dump`.
    return dice.OneOf({"\"",
                       "\\",
                       ",",
                       ":",
                       "[",
                       "]",
                       "{",
                       "}",
                       "-",
                       "=",
                       "%",
                       "\r\n",
                       "null",
                       "e999",
                       "e-999",
                       ".5",
                       "99999999999999999999",
                       "\\u0000",
                       "\\ud800",
                       "\xC0\xAF",
                       "\xED\xA0\x80",
                       "\xEF\xBB\xBF"});
}

}  // namespace

std::string AwkwardText(Dice& dice) {
    // The length is given because the string would otherwise end at the zero byte.
    if (dice.OneIn(20)) return std::string("a\0b", 3);
    // Each piece must be valid UTF-8: these texts become JSON values, and `dump` throws on others.
    const char* piece = dice.OneOf({"",
                                    " ",
                                    "Mika",
                                    "W",
                                    "ほしぞら",
                                    "　",
                                    "🎉",
                                    "👩\u200D👩\u200D👧",
                                    "\u0301",
                                    "مرحبا",
                                    "\U0010FFFF",
                                    "\n",
                                    "\t\r",
                                    "{0}{1}{",
                                    "%s%n",
                                    "<b><color=#f00>",
                                    "</size><",
                                    "\"\\",
                                    "'; DROP TABLE players;--",
                                    "error",
                                    "-1"});
    return Repeated(piece, dice.OneOf({1, 1, 1, 3, 30, 300}));
}

std::string WithAbsurdValues(std::string_view json, int count, Dice& dice) {
    return Changed(json, count, dice, MakeAbsurd);
}

std::string WithDamagedBytes(std::string_view bytes, Dice& dice) {
    std::string damaged(bytes);
    do {
        const std::size_t at = dice.Below(damaged.size());
        const std::size_t length = dice.OneOf<std::size_t>({1, 1, 4, 32, damaged.size()});
        // An empty string allows only case 0, an insertion; the other cases need a byte to work
        // on. It can become empty in any round, as case 3 may erase everything.
        switch (dice.Int(0, damaged.empty() ? 1 : 5)) {
            case 0: damaged.insert(at, AwkwardBytes(dice)); break;
            case 1: damaged.replace(at, 1, AwkwardBytes(dice)); break;
            // Flips one of the byte's eight bits.
            case 2: damaged[at] ^= static_cast<char>(1 << dice.Int(0, 8)); break;
            case 3: damaged.erase(at, length); break;
            default: damaged.insert(at, damaged.substr(dice.Below(damaged.size()), length));
        }
    } while (dice.OneIn(2));
    return damaged;
}

std::string MutatedJson(std::string_view json, Dice& dice) {
    if (dice.OneIn(4)) return WithDamagedBytes(json, dice);
    const std::string changed = Changed(json, dice.Int(1, 4), dice, dice.OneIn(3) ? ChangeType : MakeAbsurd);
    // Three quarters get here and five sixths of those stay undamaged, so at least five in eight
    // results are well-formed JSON.
    return dice.OneIn(6) ? WithDamagedBytes(changed, dice) : changed;
}
