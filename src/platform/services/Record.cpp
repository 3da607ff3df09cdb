/*
 * Turns records into JSON and back through one visitor interface: the record presents its fields,
 * and the visitor writes or fills each. Writing appends straight to a string; reading parses the
 * whole text first and then walks the tree, as strictly as the `Reading` asks. Both sides must
 * agree on how special values are spelt. A text that doesn't fit ends in a `RecordError`, by which
 * time the fields visited earlier may already have changed.
 */
#include "platform/services/Record.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Json = nlohmann::json;
using ByIndex = std::function<void(std::size_t)>;

/// Writes a record as compact JSON, its fields in the order in which they are named.
class Writer : public RecordVisitor {
public:
    std::string text;

private:
    void Object(const Step& members) override {
        text += '{';
        members();
        text += '}';
    }
    void Member(std::string_view name, const Step& value) override {
        // No comma goes before an object's first member. Looking at the last character is enough,
        // because a finished value never ends in an opening brace. Names aren't escaped, so they
        // must need no escaping.
        text += fmt::format("{}\"{}\":", text.back() == '{' ? "" : ",", name);
        value();
    }
    void List(std::size_t size, const ByIndex&, const ByIndex& item) override {
        text += '[';
        for (std::size_t i = 0; i < size; ++i) {
            if (i > 0) text += ',';
            item(i);
        }
        text += ']';
    }
    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int& value) override { text += std::to_string(value); }
    void Value(float& value) override {
        // Readers go through a double, which for a very few floats rounds the short form to a neighbour.
        const std::string shortest = fmt::format("{}", value);
        double read = 0;
        std::from_chars(shortest.data(), shortest.data() + shortest.size(), read);
        // 0.1f survives as 0.1 and is written so, not as 0.10000000149011612. The largest float's
        // short form, 3.4028235e+38, lies above it as a double, so its exact value is written
        // instead. NaN and the infinities fail the first test, which also keeps the cast in range.
        const bool survives = std::abs(read) <= std::numeric_limits<float>::max() && static_cast<float>(read) == value;
        Number(survives ? read : value);
    }
    void Value(double& value) override { Number(value); }
    void Value(std::string& value) override {
        // Invalid UTF-8 is replaced; by default `dump` would throw and the record couldn't be
        // written.
        text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    void Value(std::optional<std::string>& value) override {
        if (value) {
            Value(*value);
        } else {
            text += "null";
        }
    }

    void Number(double value) {
        // JSON has no such numbers, so they go out as texts, which `Reader::Number` turns back.
        if (std::isnan(value)) {
            text += "\"NaN\"";
        } else if (std::isinf(value)) {
            text += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        } else {
            const std::string digits = fmt::format("{}", value);
            text += digits;
            // Keeps a whole value recognisable as floating-point: 5 becomes 5.0, while 1e+20 stays
            // as it is.
            if (digits.find_first_of(".e") == std::string::npos) text += ".0";
        }
    }
};

/// Fills a record from parsed JSON, and names the member that doesn't fit.
class Reader : public RecordVisitor {
public:
    // Keeps a pointer to `root`, which must outlive the reader.
    Reader(const Json& root, Reading reading) : current(&root), reading(reading) {}

private:
    void Object(const Step& members) override {
        Require(current->is_object(), "an object");
        members();
    }
    void Member(std::string_view name, const Step& value) override {
        const auto member = current->find(name);
        // The name changes before the check, so that the error names the missing member and not
        // the one around it. Members of the JSON that the record doesn't name are never looked at.
        const std::string_view outerName = std::exchange(currentName, name);
        Require(member != current->end() || reading != Reading::whole, "there");
        Inside(member == current->end() ? absent : *member, value);
        currentName = outerName;
    }
    void List(std::size_t, const ByIndex& resize, const ByIndex& item) override {
        Require(current->is_array(), "a list");
        resize(current->size());
        for (std::size_t i = 0; i < current->size(); ++i) Inside((*current)[i], [&] { item(i); });
    }
    void Value(bool& value) override {
        if (IsNull()) return;
        Require(current->is_boolean(), "true or false");
        value = current->get<bool>();
    }
    void Value(int& value) override {
        using Limits = std::numeric_limits<int>;
        if (IsNull()) return;
        const double number = Number();
        // 3.0 is taken as 3, and 3.5 is refused. NaN fails the first test, since it equals
        // nothing, and infinity fails the range, so the cast below always has a value that fits.
        Require(number == std::trunc(number) && number >= Limits::min() && number <= Limits::max(), "a 32-bit integer");
        value = static_cast<int>(number);
    }
    void Value(float& value) override {
        // Halfway between the largest float and the next power of two: anything nearer still rounds to a float.
        constexpr double floatLimit = 0x1.ffffffp127;
        if (IsNull()) return;
        const double number = Number();
        // 3.4028235e38 is just above the largest float but passes and rounds to it; 3.5e38 is
        // refused. NaN and the infinities carry over to a float unchanged.
        Require(!std::isfinite(number) || std::abs(number) < floatLimit, "a 32-bit float");
        value = static_cast<float>(number);
    }
    void Value(double& value) override {
        if (!IsNull()) value = Number();
    }
    void Value(std::string& value) override {
        if (IsNull()) return;
        Require(current->is_string(), "a text");
        value = current->get<std::string>();
    }
    // Tests for null without `IsNull`, which would refuse it in a whole text. Here null is a
    // proper value and leaves the optional as it was.
    void Value(std::optional<std::string>& value) override {
        // The writer's own null.
        if (!current->is_null()) Value(value.emplace());
    }

    double Number() const {
        if (current->is_number()) return current->get<double>();
        // A foreign text must give real JSON numbers; the spelt-out special values are accepted
        // only in the other readings.
        Require(reading != Reading::foreign, "a finite number");
        if (*current == "NaN") return std::numeric_limits<double>::quiet_NaN();
        Require(*current == "Infinity" || *current == "-Infinity", "a number");
        return (*current == "Infinity" ? 1 : -1) * std::numeric_limits<double>::infinity();
    }
    /// Null keeps the construction value; in a whole text only an absent text is null.
    bool IsNull() const {
        Require(!current->is_null() || reading != Reading::whole, "a value");
        return current->is_null();
    }
    void Inside(const Json& inner, const Step& step) {
        // A lenient reading passes over any null, even where an object or a list belongs. In a
        // foreign one a null number or text keeps its value too, but a null object or list is
        // refused.
        if (inner.is_null() && reading == Reading::lenient) return;
        const Json* outer = std::exchange(current, &inner);
        step();
        current = outer;
    }
    void Require(bool condition, std::string_view what) const {
        if (!condition) throw RecordError(fmt::format("{} should be {}", currentName, what));
    }

    // What a missing member reads as: a default `Json` is null, so a lenient reading treats the
    // two alike.
    const Json absent;
    const Json* current;
    Reading reading;
    std::string_view currentName = "the record";
};

// A foreign text 16 levels deep still passes; one with 17 is refused.
constexpr int deepestForeignNesting = 16;

/// Measured before parsing, which would build every level.
int Nesting(std::string_view json) {
    int deepest = 0;
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') {
            isInText = !isInText;
        } else if (isInText) {
            // Skips the escaped character, so that an escaped quote doesn't end the text. Brackets
            // inside a text don't count.
            if (json[i] == '\\') ++i;
        } else if (json[i] == '[' || json[i] == '{') {
            // Siblings don't add up: [[1],[2]] gives 2, because the depth falls back to 1 between
            // them.
            deepest = std::max(deepest, ++depth);
        } else if (json[i] == ']' || json[i] == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

void RecordVisitor::Visit(std::uint8_t& byte) {
    // Starts from the present byte, so that a writer sees it and a reader that meets null leaves
    // it. The wider type allows the range check: cut to a byte at once, 256 would turn into 0.
    int number = byte;
    Value(number);
    if (number < 0 || number > 255) throw RecordError("a byte should be 0 to 255");
    Assign(byte, static_cast<std::uint8_t>(number));
}

// Takes the next name off the front of a comma-separated list. From "key, value" it gives "key"
// and leaves ", value"; the next call strips the separator and gives "value". At least one name
// must be left.
std::string_view RecordVisitor::TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

std::string WriteRecord(const std::function<void(RecordVisitor&)>& visit) {
    Writer writer;
    visit(writer);
    return std::move(writer.text);
}

void ReadRecord(std::string_view json, const std::function<void(RecordVisitor&)>& visit, Reading reading) {
    if (reading == Reading::foreign && Nesting(json) > deepestForeignNesting) {
        throw RecordError("the text nests too deeply");
    }
    // Parsing without exceptions gives a discarded value for bad JSON, so that callers meet a
    // `RecordError` and not the library's own type.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) throw RecordError("the text isn't JSON");
    Reader reader(root, reading);
    visit(reader);
}
